# The in-play screen's menu, pressed where it is drawn: the menu folds out, its exit button asks
# whether to leave, and that dialog's close and continue buttons each go back to the level, still
# being played.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 3
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10007,"_num":2}]
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-panel Lurix.MHomePanel opened
wait 120
press Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
wait 30
press Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MGamingPanel opened 900
wait 120
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/menu_button
wait 60
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/exit_button
wait-panel Lurix.MGameExitPanel opened
wait 30
screenshot sweep_leave.png
press Lurix/game_exit_panel_canvas/game_exit_panel(Clone)/frame/close_button
wait-panel Lurix.MGameExitPanel closed
wait 30
expect-panel Lurix.MGamingPanel opened
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/menu_button
wait 60
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/exit_button
wait-panel Lurix.MGameExitPanel opened
wait 30
press Lurix/game_exit_panel_canvas/game_exit_panel(Clone)/frame/continue_button
wait-panel Lurix.MGameExitPanel closed
wait 30
expect-panel Lurix.MGamingPanel opened
expect-archive _nextLevel = 3
