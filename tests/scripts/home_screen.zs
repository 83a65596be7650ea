# A returning player's home screen: the archive's coins, stars and level, the task, play and
# settings buttons each opening their screen, and the back key asking to quit.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 5
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
expect-text Lurix/home_panel_canvas/home_panel(Clone)/top_right_layout/coin_bg/coin = 1,000
expect-text Lurix/home_panel_canvas/home_panel(Clone)/top_layout/star_bg/star_number = 0
expect-text Lurix/home_panel_canvas/home_panel(Clone)/play/play_text = <font="english" material="english-white">5</font>
screenshot home_screen.png
tap Lurix/home_panel_canvas/home_panel(Clone)/bottom_layout/menu
wait-panel Lurix.MTaskPanel opened
back
wait-panel Lurix.MTaskPanel closed
wait 5
tap Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
back
wait-panel Lurix.MGameEntryPanel closed
wait 5
tap Lurix/home_panel_canvas/home_panel(Clone)/top_right_layout/setting
wait-panel Lurix.MSettingPanel opened
back
wait-panel Lurix.MSettingPanel closed
wait 5
back
wait-panel Lurix.MExitPanel opened
tap Lurix/exit_panel_canvas/exit_panel(Clone)/frame/continue_button
wait-panel Lurix.MExitPanel closed
expect-panel Lurix.MHomePanel opened
