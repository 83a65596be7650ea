# The reward screens' buttons, pressed where they are drawn: the tool basket's close button (the
# information panel the launch offers), then the lottery wheel's help button, its help side's back
# button and its close button back to the home screen.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 11
set-archive _sevenDayLoginIsOpend = true
set-archive _toolBasketLevel = 3
set-archive _toolBasketOriginalLevel = 2
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5}]
wait-panel Lurix.MFirstLoadingPanel opened
wait 120
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-panel Lurix.MToolBasketPanel opened 900
wait 60
press Lurix/tool_basket_panel_canvas/tool_basket_panel(Clone)/back/close_button
wait-panel Lurix.MToolBasketPanel closed
wait-panel Lurix.MHomePanel opened
wait 400
# The lottery wheel: help and back, then close.
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/lottery_icon
wait-panel Lurix.MLotteryPanel opened
wait 40
press Lurix/lottery_panel_canvas/lottery_panel(Clone)/lottery_box/turn_tabel_parent/lottery_turn_table/turn_table_root/wheel_side/help_button
wait 40
expect-shown Lurix/lottery_panel_canvas/lottery_panel(Clone)/lottery_box/turn_tabel_parent/lottery_turn_table/turn_table_root/help_side
screenshot lottery_help_side.png
press Lurix/lottery_panel_canvas/lottery_panel(Clone)/lottery_box/turn_tabel_parent/lottery_turn_table/turn_table_root/help_side/back_button
wait 40
expect-shown Lurix/lottery_panel_canvas/lottery_panel(Clone)/lottery_box/turn_tabel_parent/lottery_turn_table/turn_table_root/wheel_side
press Lurix/lottery_panel_canvas/lottery_panel(Clone)/lottery_box/turn_tabel_parent/lottery_turn_table/turn_table_root/wheel_side/close_button
wait-panel Lurix.MLotteryPanel closed
wait-panel Lurix.MHomePanel opened
