# The first group of level rewards: a player on level 4 picks up the key card lying under the
# first card of the board, so the win at level 5, the group's last level, leads home to the
# boxes panel with one key; a box costs it and the panel closes itself.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
expect-log Tallbeam_Intestitial_Failed
tutorial done
set-archive _nextLevel = 4
set-archive _sevenDayLoginIsOpend = true
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5}]
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened 900
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-panel Lurix.MSceneTitlePanel opened 900
wait-panel Lurix.MSceneTitlePanel closed 900
wait 30
press Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
wait 30
press Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MGamingPanel opened 900
play-level greedy 1 win
wait-panel Lurix.MBalanceWinPanel opened
expect-archive _itemDataList = [{"_key":10001,"_num":957},{"_key":10002,"_num":6},{"_key":10008,"_num":1}]
wait 600
expect-archive _levelRewardCurGroup = 1
press Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/coin_button_area/get_button
wait 200
press Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/surface_button
wait-panel Lurix.MHomePanel opened 900
wait 400
press Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
wait 30
press Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MGamingPanel opened 900
# Level 5 starts with the offer of a video for a wild card: declined.
wait-panel Lurix.MIncentiveVideoWindowPanel opened 300
wait 60
press Lurix/incentive_video_window_panel_canvas/incentive_video_window_panel(Clone)/frame_bg_rect/close_button
wait-panel Lurix.MIncentiveVideoWindowPanel closed 300
wait 30
play-level greedy 1 win
wait-panel Lurix.MBalanceWinPanel opened
expect-archive _isGetLevelReward = true
wait 600
press Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/coin_button_area/get_button
wait 200
press Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/surface_button
wait-panel Lurix.MLevelRewardPanel opened 900
wait 60
screenshot level_reward_first_group.png
press Lurix/level_reward_panel_canvas/level_reward_panel(Clone)/frame/reward_item_parent/level_reward_item(Clone)/box_button
wait 30
expect-archive _isGetLevelReward = false
wait-panel Lurix.MLevelRewardPanel closed 300
