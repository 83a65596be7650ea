# A player on the harbour farm whose dock waits for its third step, a construction of an hour:
# started from the task panel for five stars, its speed-up panel (opened by the task's Finish
# button) offers the video, since more than 31 minutes are left; watched through the device's ad
# stand-in, it cuts half an hour off the construction, and the offer goes, as 30 minutes are now
# too few for another cut. Then the rest is paid in coins and the dock is finished.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
# The hand-made archive names the dock's level itself: the game checks it against the tasks.
expect-log 根据任务同步建筑等级,buildKey=20011
set-archive _nextLevel = 12
set-archive _sevenDayLoginIsOpend = true
set-archive _previousMainScene = 10002
set-archive _itemDataList = [{"_key":10001,"_num":5000},{"_key":10002,"_num":8}]
set-archive taskData = {"dynamicDataList":[{"_key":100101,"_isFinished":true,"_uiUnchainedDraw":true,"_uiFinishedDraw":true},{"_key":100102,"_isFinished":true,"_uiUnchainedDraw":true,"_uiFinishedDraw":true},{"_key":100103,"_isFinished":true,"_uiUnchainedDraw":true,"_uiFinishedDraw":true},{"_key":100201,"_isFinished":true,"_uiUnchainedDraw":true,"_uiFinishedDraw":true},{"_key":100202,"_isFinished":true,"_uiUnchainedDraw":true,"_uiFinishedDraw":true},{"_key":100301,"_isFinished":true,"_uiUnchainedDraw":true,"_uiFinishedDraw":true},{"_key":100302,"_isFinished":true,"_uiUnchainedDraw":true,"_uiFinishedDraw":true},{"_key":100401,"_isFinished":true,"_uiUnchainedDraw":true,"_uiFinishedDraw":true},{"_key":100402,"_isFinished":true,"_uiUnchainedDraw":true,"_uiFinishedDraw":true},{"_key":100403,"_isFinished":true,"_uiUnchainedDraw":true,"_uiFinishedDraw":true},{"_key":100501,"_isFinished":true,"_uiUnchainedDraw":true,"_uiFinishedDraw":true},{"_key":100502,"_isFinished":true,"_uiUnchainedDraw":true,"_uiFinishedDraw":true},{"_key":101101,"_isFinished":true,"_uiUnchainedDraw":true,"_uiFinishedDraw":true},{"_key":101102,"_isFinished":true,"_uiUnchainedDraw":true,"_uiFinishedDraw":true},{"_key":101103,"_uiUnchainedDraw":true}]}
set-archive cropData = {"opened":true,"dynamicDataList":[{"_key":30001},{"_key":30002},{"_key":30003}]}
set-archive buildingData = {"dynamicDataList":[{"_key":20001,"_level":3},{"_key":20002,"_level":2},{"_key":20003,"_level":2},{"_key":20004,"_level":3},{"_key":20005,"_level":2},{"_key":20011,"_level":2}]}
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 400
press Lurix/home_panel_canvas/home_panel(Clone)/bottom_layout/menu
wait-panel Lurix.MTaskPanel opened
wait 60
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1011/bg_image/content_rect/msg_text = Upgrade the dock (level 3)
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1011/bg_image/content_rect/others_rect/time_slider/time_text = 60m0s
# Started for five stars: the panel closes and the hour's construction runs.
press Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1011/bg_image/start_button
wait-panel Lurix.MTaskPanel closed
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/home_panel_canvas/home_panel(Clone)/bottom_layout/menu
wait-panel Lurix.MTaskPanel opened
wait 30
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/star_bg_rect/star_number_text = 3
press Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1011/bg_image/finish_button
wait-panel Lurix.MSpeedUpPanel opened
wait 30
# Just under an hour left: the price rounds up to 3,600 coins, and the video is offered.
expect-text Lurix/speed_up_panel_canvas/speed_up_panel(Clone)/frame/viewpoint_rect/speed_up_item(Clone)/bg_rect/content_rect/msg_text = Upgrade the dock (level 3)
expect-text Lurix/speed_up_panel_canvas/speed_up_panel(Clone)/frame/buttons_rect/confirm_rect/confirm_button/confirm_button_content_rect/coin_text = 3600
expect-shown Lurix/speed_up_panel_canvas/speed_up_panel(Clone)/frame/buttons_rect/incentive_video_rect
expect-text Lurix/speed_up_panel_canvas/speed_up_panel(Clone)/frame/buttons_rect/incentive_video_rect/incentive_video_msg_text = Watch a video to save 30 minutes
screenshot speed_up_video_offer.png
press Lurix/speed_up_panel_canvas/speed_up_panel(Clone)/frame/buttons_rect/incentive_video_rect/incentive_video_button
wait-panel Lurix.MLoadAdPanel opened
# The device's video plays for five seconds, then offers its close button.
wait 420
tap device_overlay/close
wait-panel Lurix.MLoadAdPanel closed 300
wait 60
# Half an hour off: under 30 minutes left, the price halves and no second cut is offered.
expect-panel Lurix.MSpeedUpPanel opened
expect-text Lurix/speed_up_panel_canvas/speed_up_panel(Clone)/frame/buttons_rect/confirm_rect/confirm_button/confirm_button_content_rect/coin_text = 1800
expect-hidden Lurix/speed_up_panel_canvas/speed_up_panel(Clone)/frame/buttons_rect/incentive_video_rect
screenshot speed_up_video_watched.png
expect-archive _currentIncentiveVideoGroupValue = {"list":[{"groupID":2,"value":5}]}
# The rest paid in coins: both panels close, the dock is finished and its task completes.
press Lurix/speed_up_panel_canvas/speed_up_panel(Clone)/frame/buttons_rect/confirm_rect/confirm_button
wait-panel Lurix.MSpeedUpPanel closed
wait-panel Lurix.MTaskPanel closed
wait-panel Lurix.MHomePanel opened
wait 150
expect-text Lurix/home_panel_canvas/home_panel(Clone)/top_right_layout/coin_bg/coin = 3,200
press Lurix/home_panel_canvas/home_panel(Clone)/bottom_layout/menu
wait-panel Lurix.MTaskPanel opened
wait 30
expect-text Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1011/bg_image/complete_button/complete_rect/complete_text = Complete
press Lurix/task_panel_canvas/task_panel(Clone)/frame/content_rect/task_item_parent_rect/1011/bg_image/complete_button
wait-panel Lurix.MTaskPanel closed
wait 60
# The coins paid once, the stars of the start; the wheel's first spin came with its opening.
expect-archive _itemDataList = [{"_key":10001,"_num":3200},{"_key":10002,"_num":3},{"_key":10009,"_num":1}]
