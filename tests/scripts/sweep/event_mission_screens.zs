# The Festival and Monthly screens' buttons, pressed where they are drawn: the currency counts of
# the three pages open the shop, whose close leads back; a mission's Go shows the level tab; the
# shop's help strip opens the help dialog, closed by a tap; the exit leads home. Then, with the
# Festival's week over, the same on the Monthly panel (its energy count opens the shop too).
# The desktop has no remote configuration: the interstitial setup logs that it has none.
expect-log Tallbeam_Intestitial_Failed
tutorial done
set-archive _nextLevel = 12
set-archive _sevenDayLoginIsOpend = true
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10007,"_num":2}]
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-panel Lurix.MSceneTitlePanel opened 900
wait-panel Lurix.MSceneTitlePanel closed 900
wait 30
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/festival_icon
wait-panel Lurix.MFestivalPanel opened 900
wait 60
press Lurix/festival_panel_canvas/festival_panel(Clone)/pages/level_page/coin_bg
wait-panel Lurix.MShopPanel opened 300
wait 60
press Lurix/shop_panel_canvas/shop_panel(Clone)/frame/close_button
wait-panel Lurix.MShopPanel closed 300
wait 30
expect-panel Lurix.MFestivalPanel opened
press Lurix/festival_panel_canvas/festival_panel(Clone)/tabs/missions_tab
wait 60
press Lurix/festival_panel_canvas/festival_panel(Clone)/pages/missions_page/right_top_bg
wait-panel Lurix.MShopPanel opened 300
wait 60
press Lurix/shop_panel_canvas/shop_panel(Clone)/frame/close_button
wait-panel Lurix.MShopPanel closed 300
wait 30
press Lurix/festival_panel_canvas/festival_panel(Clone)/pages/scroll/content/festival_item(Clone)/task_layout/front/state_button
wait 30
expect-shown Lurix/festival_panel_canvas/festival_panel(Clone)/pages/level_page
expect-hidden Lurix/festival_panel_canvas/festival_panel(Clone)/pages/missions_page
press Lurix/festival_panel_canvas/festival_panel(Clone)/tabs/shop_tab
wait 60
press Lurix/festival_panel_canvas/festival_panel(Clone)/pages/shop_page/right_top_bg
wait-panel Lurix.MShopPanel opened 300
wait 60
press Lurix/shop_panel_canvas/shop_panel(Clone)/frame/close_button
wait-panel Lurix.MShopPanel closed 300
wait 30
press Lurix/festival_panel_canvas/festival_panel(Clone)/pages/shop_page/help_bg
wait-panel Lurix.MFestivalHelpPanel opened
wait 30
press Lurix/festival_help_panel_canvas/festival_help_panel(Clone)/bg_image
wait-panel Lurix.MFestivalHelpPanel closed
wait 20
press Lurix/festival_panel_canvas/festival_panel(Clone)/header/exit_button
wait-panel Lurix.MHomePanel opened 900
expect-panel Lurix.MFestivalPanel closed
# The Festival's week runs out: the Monthly challenge takes its place.
clock 8 days
wait 400
press Lurix/home_panel_canvas/home_panel(Clone)/left_layout/monthly_icon
wait-panel Lurix.MMonthlyPanel opened 900
wait 60
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/level_page/coin_bg
wait-panel Lurix.MShopPanel opened 300
wait 60
press Lurix/shop_panel_canvas/shop_panel(Clone)/frame/close_button
wait-panel Lurix.MShopPanel closed 300
wait 30
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/tabs/missions_tab
wait 60
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/missions_page/right_top_bg
wait-panel Lurix.MShopPanel opened 300
wait 60
press Lurix/shop_panel_canvas/shop_panel(Clone)/frame/close_button
wait-panel Lurix.MShopPanel closed 300
wait 30
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/tabs/shop_tab
wait 60
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/shop_page/right_top_bg
wait-panel Lurix.MShopPanel opened 300
wait 60
press Lurix/shop_panel_canvas/shop_panel(Clone)/frame/close_button
wait-panel Lurix.MShopPanel closed 300
wait 30
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/pages/shop_page/help_bg
wait-panel Lurix.MMonthlyHelpPanel opened
wait 30
press Lurix/monthly_help_panel_canvas/monthly_help_panel(Clone)/bg_image
wait-panel Lurix.MMonthlyHelpPanel closed
wait 20
press Lurix/monthly_panel_canvas/monthly_panel(Clone)/header/exit_button
wait-panel Lurix.MHomePanel opened 900
expect-panel Lurix.MMonthlyPanel closed
