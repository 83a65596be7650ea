# The lottery wheel: a returning player past level 10 finds the wheel icon on the home screen with
# the period's first ticket. The wheel takes the home screen's place; the spin turns for 7.5
# seconds to the slot the sequence pays (group 1 starts on 300 coins), the prize pop-up shows,
# and the archive holds the coins and no ticket. Without a ticket the grey button turns the wheel
# to its help side; back returns, and the close button leads home.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 11
# Offered the seven-day login before: the launch's pop-ups leave the home screen up.
set-archive _sevenDayLoginIsOpend = true
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5}]
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
# From level 4 on the scene banner drops in first; the icons take taps once it has gone.
wait-panel Lurix.MSceneTitlePanel opened 900
wait-panel Lurix.MSceneTitlePanel closed 900
wait 30
expect-shown Lurix/home_panel_canvas/home_panel(Clone)/left_layout/lottery_icon
expect-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10009,"_num":1}]
set-archive _lotteryRandomGroup = 1
set-archive _lotteryIndex = 1
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/lottery_icon
wait-panel Lurix.MLotteryPanel opened
wait-panel Lurix.MHomePanel closed
wait 30
screenshot lottery_wheel_rest.png
press Lurix/lottery_panel_canvas/lottery_panel(Clone)/lottery_box/turn_tabel_parent/lottery_turn_table/turn_table_root/wheel_side/spin/spin_button
wait 200
screenshot lottery_wheel_turning.png
back
expect-panel Lurix.MLotteryPanel opened
wait-panel Lurix.MNormalPopupPanel opened 600
wait 30
screenshot lottery_wheel_prize.png
back
expect-panel Lurix.MLotteryPanel opened
expect-archive _itemDataList = [{"_key":10001,"_num":1300},{"_key":10002,"_num":5}]
expect-archive _lotteryIndex = 2
expect-archive _lotteryTimes = 1
press Lurix/normal_popup_panel_canvas/normal_popup_panel(Clone)/frame/right_button
wait-panel Lurix.MNormalPopupPanel closed
wait 30
press Lurix/lottery_panel_canvas/lottery_panel(Clone)/lottery_box/turn_tabel_parent/lottery_turn_table/turn_table_root/wheel_side/spin/spin_button
wait 40
expect-shown Lurix/lottery_panel_canvas/lottery_panel(Clone)/lottery_box/turn_tabel_parent/lottery_turn_table/turn_table_root/help_side
screenshot lottery_wheel_help.png
press Lurix/lottery_panel_canvas/lottery_panel(Clone)/lottery_box/turn_tabel_parent/lottery_turn_table/turn_table_root/help_side/back_button
wait 40
press Lurix/lottery_panel_canvas/lottery_panel(Clone)/lottery_box/turn_tabel_parent/lottery_turn_table/turn_table_root/wheel_side/close_button
wait-panel Lurix.MLotteryPanel closed
wait-panel Lurix.MHomePanel opened
