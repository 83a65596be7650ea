# The piggy bank's screens, pressed where they are drawn: the home icon opens the bank; its help
# takes the bank's place and a tap leads home; the buy button asks the store, a cancel there
# changes nothing, a buy pays the saved coins out once, after the award screen, and moves the bank
# to its next stage, whose empty bank closes on its close button back to the home screen.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 20
set-archive _sevenDayLoginIsOpend = true
# Past its minimum, the bank's saving period runs: two days are left of it.
clock to 2027-01-10 12
set-archive _piggyCoinAmount = 4000
set-archive _currentCoinClearTime = 639353520000000000
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5}]
wait-panel Lurix.MFirstLoadingPanel opened
wait 120
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-panel Lurix.MHomePanel opened
wait 400
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/piggy_item(Clone)/icon_bottom_rect/icon_bottom_button
wait-panel Lurix.MPiggyBankPanel opened
wait 60
screenshot sweep_piggy_bank.png
expect-text Lurix/piggy_bank_panel_canvas/piggy_bank_panel(Clone)/frame_bg_rect/time_bg_rect/time_parent_rect/time_text = 01d23h59m
# The help, in the bank's place.
press Lurix/piggy_bank_panel_canvas/piggy_bank_panel(Clone)/frame_bg_rect/question_button
wait-panel Lurix.MPiggyIntroductionPanel opened
wait 60
screenshot sweep_piggy_help.png
expect-panel Lurix.MPiggyBankPanel closed
press Lurix/piggy_introduction_panel_canvas/piggy_introduction_panel(Clone)/bg_image
wait-panel Lurix.MPiggyIntroductionPanel closed
wait-panel Lurix.MHomePanel opened
wait 400
# The buy button: the store's cancel keeps the bank and the coins as they were.
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/piggy_item(Clone)/icon_bottom_rect/icon_bottom_button
wait-panel Lurix.MPiggyBankPanel opened
wait 60
press Lurix/piggy_bank_panel_canvas/piggy_bank_panel(Clone)/frame_bg_rect/buy_button
wait 30
expect-text device_overlay/title = Buy zuvu.piggy.1?
tap device_overlay/cancel
wait 30
expect-panel Lurix.MPiggyBankPanel opened
expect-archive _piggyCoinAmount = 4000
# (The lottery's free spin of the day came with the launch.)
expect-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10009,"_num":1}]
press Lurix/piggy_bank_panel_canvas/piggy_bank_panel(Clone)/frame_bg_rect/buy_button
wait 30
# Bought: the award screen pays the 4,000 saved coins once, 4.5 s in, and closes itself.
tap device_overlay/buy
wait-panel Lurix.MPiggyAwardPanel opened
expect-panel Lurix.MPiggyBankPanel closed
wait 60
screenshot sweep_piggy_award.png
wait-panel Lurix.MPiggyAwardPanel closed 600
wait-panel Lurix.MHomePanel opened
wait 60
expect-archive _piggyCoinAmount = 0
expect-archive _piggyCurrentStage = 2
expect-archive _waitToObtainPiggyCoin = 0
expect-archive _currentCoinClearTime = 0
expect-archive _itemDataList = [{"_key":10001,"_num":5000},{"_key":10002,"_num":5},{"_key":10009,"_num":1}]
# Nothing is paid a second time.
wait 400
expect-archive _itemDataList = [{"_key":10001,"_num":5000},{"_key":10002,"_num":5},{"_key":10009,"_num":1}]
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/piggy_item(Clone)/icon_bottom_rect/icon_bottom_button
wait-panel Lurix.MPiggyBankPanel opened
wait 60
screenshot sweep_piggy_stage_2.png
# The second stage's empty bank cannot be bought yet: its grey buy button asks nothing.
press Lurix/piggy_bank_panel_canvas/piggy_bank_panel(Clone)/frame_bg_rect/buy_button
wait 30
expect-hidden device_overlay/title
expect-panel Lurix.MPiggyBankPanel opened
press Lurix/piggy_bank_panel_canvas/piggy_bank_panel(Clone)/frame_bg_rect/close_button
wait-panel Lurix.MPiggyBankPanel closed
wait-panel Lurix.MHomePanel opened
