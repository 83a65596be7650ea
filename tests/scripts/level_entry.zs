# A returning player's way into a level and out: Play on the home screen opens the entry dialog,
# its play button pays the level, the board comes in; leaving the application and coming back
# shows the pause overlay, a tap brings the board back; the menu's exit asks, continue returns,
# quit goes home with the leave penalty counted.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 3
set-archive _constantFail = 0
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
tap Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
wait 30
screenshot level_entry.png
tap Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MGameEntryPanel closed 600
expect-panel Lurix.MHomePanel closed
wait-panel Lurix.MPlayPanel opened 900
wait-panel Lurix.MGamingPanel opened 900
# The farm's markers are not over the level.
expect-panel Lurix.MSceneTipsPanel closed
wait 30
pause
resume
wait-panel Lurix.MPausePanel opened 120
expect-panel Lurix.MGamingPanel closed
wait 30
tap Lurix/pause_panel_canvas/pause_panel(Clone)/bg_image
wait-panel Lurix.MPausePanel closed
wait-panel Lurix.MGamingPanel opened
wait 30
tap Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/menu_button
wait 30
tap Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/exit_button
wait-panel Lurix.MGameExitPanel opened
wait 30
tap Lurix/game_exit_panel_canvas/game_exit_panel(Clone)/frame/continue_button
wait-panel Lurix.MGameExitPanel closed
wait-panel Lurix.MGamingPanel opened
wait 30
tap Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/menu_button
wait 30
tap Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/exit_button
wait-panel Lurix.MGameExitPanel opened
wait 30
tap Lurix/game_exit_panel_canvas/game_exit_panel(Clone)/frame/quit_button
wait-panel Lurix.MHomePanel opened 900
expect-panel Lurix.MPlayPanel closed
wait-panel Lurix.MSceneTipsPanel opened 300
expect-archive _constantFail = 1
