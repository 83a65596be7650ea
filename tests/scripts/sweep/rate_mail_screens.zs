# The rating's mail road, pressed where it is drawn: level 10 won and home again, the rating asks;
# its close offers the mail, whose contact button opens the mail to support and thanks; the
# thanks' close button leads home, the rating asks no more, and the home screen's next pop-up
# (the tool basket) comes only then.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 10
set-archive _sevenDayLoginIsOpend = true
set-archive _itemDataList = [{"_key":10001,"_num":1000},{"_key":10002,"_num":5},{"_key":10007,"_num":2}]
wait-panel Lurix.MFirstLoadingPanel opened
wait 120
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-panel Lurix.MHomePanel opened
wait 400
press Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
wait 30
press Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MGamingPanel opened 900
play-level greedy 7 win
wait-panel Lurix.MBalanceWinPanel opened
wait 300
press Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/coin_button_area/get_button
# Level 10's offer on the win panel, closed on its own close button.
wait-panel Lurix.MSalePanel opened 300
wait 60
press Lurix/sale_panel_canvas/sale_panel(Clone)/one_content_layout_rect/one_content_rect/sale_page_item(Clone)/close_rect/close_button
wait-panel Lurix.MSalePanel closed
wait 60
expect-panel Lurix.MBalanceWinPanel opened
press Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/surface_button
wait-panel Lurix.MNewRatePanel opened 1200
wait 60
press Lurix/new_rate_panel_canvas/new_rate_panel(Clone)/frame/close_button
wait-panel Lurix.MEmailPanel opened
wait 60
press Lurix/email_panel_canvas/email_panel(Clone)/frame/contact_button
wait-panel Lurix.MRateThanksPanel opened
wait 60
expect-design RateUs:SendMailClick
expect-archive _HaveRate = true
expect-panel Lurix.MToolBasketPanel closed
press Lurix/rate_thanks_panel_canvas/rate_thanks_panel(Clone)/frame/close_button
wait-panel Lurix.MRateThanksPanel closed
wait-panel Lurix.MToolBasketPanel opened 900
wait 60
press Lurix/tool_basket_panel_canvas/tool_basket_panel(Clone)/back/close_button
wait-panel Lurix.MToolBasketPanel closed
wait-panel Lurix.MHomePanel opened
