# The level entry's help and the in-play pause, pressed where they are drawn: the entry dialog's
# help takes the dialog's place and a tap anywhere on it (its page too) leads to the home screen; a
# level left for another application comes back to its pause dialog, whose tap returns to the level
# still being played; the menu's music and sound switches go off and on again.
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
# The help: opened from the entry dialog in its place, closed by a tap on its page, to the home
# screen.
press Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/help_button
wait-panel Lurix.MGameEntryHelpPanel opened
expect-panel Lurix.MGameEntryPanel closed
wait 60
screenshot sweep_entry_help.png
press Lurix/game_entry_help_panel_canvas/game_entry_help_panel(Clone)/bg_image
wait-panel Lurix.MGameEntryHelpPanel closed
wait-panel Lurix.MHomePanel opened
expect-panel Lurix.MGameEntryPanel closed
expect-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10007,"_num":2}]
wait 30
# The pause: the level taken up again after another application.
press Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
wait 30
press Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MGamingPanel opened 900
wait 120
pause
resume
wait-panel Lurix.MPausePanel opened 120
expect-panel Lurix.MGamingPanel closed
wait 60
screenshot sweep_pause.png
press Lurix/pause_panel_canvas/pause_panel(Clone)/bg_image
wait-panel Lurix.MPausePanel closed
wait-panel Lurix.MGamingPanel opened
expect-archive _nextLevel = 3
# The menu's music and sound switches, each pressed off and on again where it is drawn.
wait 30
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/menu_button
wait 60
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/music_button
wait 10
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/sound_button
wait 30
screenshot sweep_play_menu_off.png
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/music_button
wait 10
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/sound_button
wait 10
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/menu_button
wait 60
expect-panel Lurix.MGamingPanel opened
