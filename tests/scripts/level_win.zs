# A returning player wins a level from the home screen: Play opens the entry dialog, its play
# button starts the level, the greedy player clears the desk tap by tap, and the win panel shows
# the counters from before the grants (which are already saved), the coin split and its buttons;
# the double-coins video pays the level's coins a second time, and the continue tap sends the star
# home, where the ladder has moved on.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 2
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5}]
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
tap Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
wait 30
tap Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MGamingPanel opened 900
play-level greedy 7 win
wait-panel Lurix.MBalanceWinPanel opened
expect-panel Lurix.MGamingPanel closed
# The counters start from what the player held before the level's star and coins.
expect-text Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/safe_top/star_area/star_text = 5
expect-text Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/safe_top/coin_area/coin_text = 1,000
expect-archive _nextLevel = 3
expect-archive _constantFail = 0
# The coin buttons come 4.5 s in: double the coins for a video.
wait 280
expect-text Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/title/title_text = Level clear!
screenshot level_win.png
tap Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/coin_button_area/double_button
wait 360
expect-text device_overlay/title = Rewarded video
tap device_overlay/close
wait 150
expect-text Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/safe_top/star_area/star_text = 5
tap Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/surface_button
wait 80
expect-text Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/safe_top/star_area/star_text = 6
wait-panel Lurix.MHomePanel opened 900
expect-panel Lurix.MBalanceWinPanel closed
expect-panel Lurix.MPlayPanel closed
wait 30
expect-text Lurix/home_panel_canvas/home_panel(Clone)/top_layout/star_bg/star_number = 6
expect-text Lurix/home_panel_canvas/home_panel(Clone)/play/play_text = <font="english" material="english-white">3</font>
