# The level rewards: a player on level 30, the last level of the group that began at 21, holds the
# key picked up from level 28's key card. The entry dialog shows the key beside the group's bar,
# with the tool basket's strip to its left; the won level marks the reward, and at home the boxes
# panel takes the home screen's place. A box costs the key and pays the cycle's first row (100
# coins), and the panel closes itself once no key is left; the next pop-up follows.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 30
set-archive _sevenDayLoginIsOpend = true
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10008,"_num":1}]
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened 900
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-panel Lurix.MSceneTitlePanel opened 900
wait-panel Lurix.MSceneTitlePanel closed 900
wait 60
press Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
wait 30
expect-archive _levelRewardCurGroup = 4
expect-shown Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/activity
screenshot level_reward_entry.png
press Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MGamingPanel opened 900
play-level greedy 7 win
wait-panel Lurix.MBalanceWinPanel opened
expect-archive _isGetLevelReward = true
expect-archive _levelRewardCurGroup = 5
wait 600
press Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/coin_button_area/get_button
wait 200
press Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/surface_button
wait-panel Lurix.MLevelRewardPanel opened 900
expect-panel Lurix.MHomePanel closed
wait 60
screenshot level_reward_boxes.png
press Lurix/level_reward_panel_canvas/level_reward_panel(Clone)/frame/reward_item_parent/level_reward_item(Clone)/box_button
wait 30
expect-archive _isGetLevelReward = false
expect-archive _levelRewardOpenBoxKey = 10002
screenshot level_reward_opened.png
wait-panel Lurix.MLevelRewardPanel closed 300
