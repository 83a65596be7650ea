# The event ladder's group claim, the shop when Play cannot be paid, help, and the event's end:
# the first group's five levels are won one after the other (the home screen brings the ladder
# back after each), and the fifth win turns Play into the group's claim; the claim pays the
# group's reward (the display shows it, the archive holds it), then interstitial 4 plays through
# the ad stand-in. With no ticket and too few coins Play opens the shop instead. Help opens over
# the ladder and the back key returns from it; the back key on the ladder goes home. Past the
# event's end the ladder closes by itself, home opens and its event icon is gone.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
expect-log Tallbeam_Intestitial_Failed
tutorial done
set-archive _nextLevel = 5
set-archive _itemDataList = [{"_key":10001,"_num":5000},{"_key":10002,"_num":5},{"_key":10007,"_num":2}]
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/christmas_gift_icon
wait-panel Lurix.MActivityValentineLevelPanel opened
wait 80
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/welcome/dialog/continue_button
wait 80
# The first group's five levels, each won; after each, home brings the ladder back.
expect-text Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button/layout/play_text = Play
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button
wait-panel Lurix.MGamingPanel opened 900
play-level greedy 1 win
wait-panel Lurix.MActivityWinFailPanel opened
expect-archive _activityCurLevel = 2
wait 30
press Lurix/activity_win_fail_panel_canvas/activity_win_fail_panel(Clone)/valentine_win_fail_component(Clone)/win/continue_frame/continue_button
wait-panel Lurix.MActivityWinFailPanel closed
wait-panel Lurix.MActivityValentineLevelPanel opened 1200
wait 80
expect-text Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button/layout/play_text = Play
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button
wait-panel Lurix.MGamingPanel opened 900
play-level greedy 4 win
wait-panel Lurix.MActivityWinFailPanel opened
expect-archive _activityCurLevel = 3
wait 30
press Lurix/activity_win_fail_panel_canvas/activity_win_fail_panel(Clone)/valentine_win_fail_component(Clone)/win/continue_frame/continue_button
wait-panel Lurix.MActivityWinFailPanel closed
wait-panel Lurix.MActivityValentineLevelPanel opened 1200
wait 80
expect-text Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button/layout/play_text = Play
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button
wait-panel Lurix.MGamingPanel opened 900
play-level greedy 2 win
wait-panel Lurix.MActivityWinFailPanel opened
expect-archive _activityCurLevel = 4
wait 30
press Lurix/activity_win_fail_panel_canvas/activity_win_fail_panel(Clone)/valentine_win_fail_component(Clone)/win/continue_frame/continue_button
wait-panel Lurix.MActivityWinFailPanel closed
wait-panel Lurix.MActivityValentineLevelPanel opened 1200
wait 80
expect-text Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button/layout/play_text = Play
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button
wait-panel Lurix.MGamingPanel opened 900
play-level greedy 10 win
wait-panel Lurix.MActivityWinFailPanel opened
expect-archive _activityCurLevel = 5
wait 30
press Lurix/activity_win_fail_panel_canvas/activity_win_fail_panel(Clone)/valentine_win_fail_component(Clone)/win/continue_frame/continue_button
wait-panel Lurix.MActivityWinFailPanel closed
wait-panel Lurix.MActivityValentineLevelPanel opened 1200
wait 80
expect-text Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button/layout/play_text = Play
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button
wait-panel Lurix.MGamingPanel opened 900
play-level greedy 2 win
wait-panel Lurix.MActivityWinFailPanel opened
expect-archive _activityCurLevel = 6
wait 30
screenshot event_ladder_win.png
expect-shown Lurix/activity_win_fail_panel_canvas/activity_win_fail_panel(Clone)/valentine_win_fail_component(Clone)/win
expect-hidden Lurix/activity_win_fail_panel_canvas/activity_win_fail_panel(Clone)/valentine_win_fail_component(Clone)/loss
press Lurix/activity_win_fail_panel_canvas/activity_win_fail_panel(Clone)/valentine_win_fail_component(Clone)/win/continue_frame/continue_button
wait-panel Lurix.MActivityWinFailPanel closed
wait-panel Lurix.MActivityValentineLevelPanel opened 1200
wait 80
# Home brings the ladder back: the group is won, Play claims its reward.
expect-text Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button/layout/play_text = Claim
expect-shown Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button/arrow
expect-archive _itemDataList = [{"_key":10001,"_num":5274},{"_key":10002,"_num":5}]
expect-hidden Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ticket_bg
expect-hidden Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button/layout/old_price/price/red_line
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button
wait 70
screenshot event_ladder_claim.png
expect-shown Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/reward_layer
# The reward's ticket shows its badge and strikes the coin price: the next level takes it.
expect-shown Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ticket_bg
expect-shown Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button/layout/old_price/price/red_line
expect-text Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/coin_bg/coin_text = 5,774
# Row 10001 pays 500 coins and a ticket; the next claim is the second group's.
expect-archive _itemDataList = [{"_key":10001,"_num":5774},{"_key":10002,"_num":5},{"_key":10007,"_num":1}]
expect-archive _activityGiftLevel = 2
expect-text Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button/layout/play_text = Play
# The display fades, then the claim's interstitial plays.
wait-panel Lurix.MLoadAdPanel opened 600
wait 10
expect-text device_overlay/title = Advertisement
wait 200
tap device_overlay/close
wait-panel Lurix.MLoadAdPanel closed 300
expect-panel Lurix.MActivityValentineLevelPanel opened
expect-hidden Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/reward_layer
# No ticket and too few coins for level 6: the shop opens in place of the level.
set-archive _itemDataList = [{"_key":10001,"_num":100},{"_key":10002,"_num":5}]
set-archive _entryShopPassive = 0
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button
wait-panel Lurix.MShopPanel opened
wait-panel Lurix.MActivityValentineLevelPanel closed
expect-archive _entryShopPassive = 1
expect-archive _activityCurLevel = 6
back
wait-panel Lurix.MShopPanel closed
wait-panel Lurix.MHomePanel opened
wait 400
# Help over the ladder; the back key returns to the ladder, and the ladder's back key goes home.
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/christmas_gift_icon
wait-panel Lurix.MActivityValentineLevelPanel opened
wait 60
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/help_button
wait-panel Lurix.MActivityHelpPanel opened
expect-panel Lurix.MActivityValentineLevelPanel closed
wait 30
expect-text Lurix/activity_help_panel_canvas/activity_help_panel(Clone)/valentine_help_component(Clone)/continue = Tap to continue
back
wait-panel Lurix.MActivityHelpPanel closed
wait-panel Lurix.MActivityValentineLevelPanel opened
wait 30
expect-shown Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area
back
wait-panel Lurix.MActivityValentineLevelPanel closed
wait-panel Lurix.MHomePanel opened
wait 400
# The event's seven days run out while the ladder is open: it closes itself and home opens.
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/christmas_gift_icon
wait-panel Lurix.MActivityValentineLevelPanel opened
wait 30
clock 7 days
wait-panel Lurix.MActivityValentineLevelPanel closed 40
wait-panel Lurix.MHomePanel opened
wait 30
expect-hidden Lurix/home_panel_canvas/home_panel(Clone)/left_layout/christmas_gift_icon
