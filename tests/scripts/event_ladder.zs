# A returning player meets the Valentine event ladder: the home screen's event icon opens the
# ladder with its welcome (first opening only); the first level is free and its win shows the
# coins earned; continue goes home, where the ladder comes back and replays the win; the second
# level is entered by ticket, which flies to the play button; the player leaves it, stays once,
# then quits, and the loss sends the ladder back to the group's first level.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 5
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10007,"_num":2}]
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
tap Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
expect-shown Lurix/home_panel_canvas/home_panel(Clone)/left_layout/christmas_gift_icon
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/christmas_gift_icon
wait-panel Lurix.MActivityValentineLevelPanel opened
wait 80
expect-panel Lurix.MHomePanel closed
expect-shown Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/welcome
expect-archive _activityIsWelcome = true
expect-archive _curActivityType = 4
expect-text Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/welcome/dialog/continue_button/label = Let's go!
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/welcome/dialog/continue_button
wait 80
expect-hidden Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/welcome
expect-text Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button/layout/play_text = Play
expect-text Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ticket_bg/ticket_text = 2
screenshot event_ladder.png
# The first level is free: no ticket is spent.
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button
wait-panel Lurix.MGamingPanel opened 900
expect-panel Lurix.MActivityValentineLevelPanel closed
play-level greedy 1 win
wait-panel Lurix.MActivityWinFailPanel opened
expect-archive _activityCurLevel = 2
expect-archive _constantFail = 0
wait 30
screenshot event_win.png
press Lurix/activity_win_fail_panel_canvas/activity_win_fail_panel(Clone)/valentine_win_fail_component(Clone)/win/continue_frame/continue_button
wait-panel Lurix.MActivityWinFailPanel closed
# Home again: the ladder comes back by itself and replays the win.
wait-panel Lurix.MActivityValentineLevelPanel opened 1200
wait 80
expect-hidden Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/welcome
# The second level costs 300 coins, paid with a ticket.
press Lurix/activity_valentine_level_panel_canvas/activity_valentine_level_panel(Clone)/frame/ladder_area/play_frame/play_button
wait 60
expect-panel Lurix.MActivityValentineLevelPanel opened
wait-panel Lurix.MGamingPanel opened 900
wait 60
back
wait-panel Lurix.MActivityWinFailPanel opened
wait 30
press Lurix/activity_win_fail_panel_canvas/activity_win_fail_panel(Clone)/valentine_win_fail_component(Clone)/loss/stay_frame/stay_button
wait-panel Lurix.MActivityWinFailPanel closed
expect-panel Lurix.MGamingPanel opened
expect-archive _constantFail = 1
back
wait-panel Lurix.MActivityWinFailPanel opened
wait 30
press Lurix/activity_win_fail_panel_canvas/activity_win_fail_panel(Clone)/valentine_win_fail_component(Clone)/loss/quit_frame/quit_button
expect-log 当前不可结算!
wait-panel Lurix.MActivityWinFailPanel closed
expect-archive _activityCurLevel = 1
