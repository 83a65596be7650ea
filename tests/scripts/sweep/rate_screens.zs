# The rating's screens, pressed where they are drawn. Level 10 won: the win panel's own offer
# closes on its close button back to the win panel, and home again the rating asks; its close
# leads to the mail offer, whose no thanks ends the rating, the home screen's next pop-up (the
# tool basket) coming only then. The next launch, a level (whose start video pays its wild card)
# left for home asks again: its yes opens the store page and thanks, whose button leads home, and
# the rating asks no more.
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
screenshot sweep_win_sale.png
press Lurix/sale_panel_canvas/sale_panel(Clone)/one_content_layout_rect/one_content_rect/sale_page_item(Clone)/close_rect/close_button
wait-panel Lurix.MSalePanel closed
wait 60
expect-panel Lurix.MBalanceWinPanel opened
press Lurix/balance_win_panel_canvas/balance_win_panel(Clone)/surface_button
# Home: the rating asks; its close offers the mail, whose no ends it.
wait-panel Lurix.MNewRatePanel opened 1200
wait 60
expect-design RateUs:RatePanelOpen
screenshot sweep_rate.png
press Lurix/new_rate_panel_canvas/new_rate_panel(Clone)/frame/close_button
wait-panel Lurix.MEmailPanel opened
wait 60
expect-design RateUs:CloseClick
expect-panel Lurix.MToolBasketPanel closed
screenshot sweep_rate_mail.png
press Lurix/email_panel_canvas/email_panel(Clone)/frame/no_button
wait-panel Lurix.MEmailPanel closed
expect-design RateUs:NotSendClick
expect-archive _HaveRate = false
wait-panel Lurix.MToolBasketPanel opened 900
wait 60
press Lurix/tool_basket_panel_canvas/tool_basket_panel(Clone)/back/close_button
wait-panel Lurix.MToolBasketPanel closed
wait-panel Lurix.MHomePanel opened
# The next launch: level 11 entered and left, and the rating asks again.
relaunch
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
# The level starts with the offer of a video for a wild card: watched, it lays one wild card on
# the stock pile, once.
wait-panel Lurix.MIncentiveVideoWindowPanel opened 300
wait 60
expect-play stock = 36
press Lurix/incentive_video_window_panel_canvas/incentive_video_window_panel(Clone)/frame_bg_rect/confirm_button
wait 420
expect-text device_overlay/title = Rewarded video
tap device_overlay/close
wait-panel Lurix.MIncentiveVideoWindowPanel closed 300
wait 60
expect-play stock = 37
wait 300
expect-play stock = 37
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/menu_button
wait 60
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/safe_top/menu_area/exit_button
wait-panel Lurix.MGameExitPanel opened
wait 30
press Lurix/game_exit_panel_canvas/game_exit_panel(Clone)/frame/quit_button
wait-panel Lurix.MNewRatePanel opened 1200
wait 60
press Lurix/new_rate_panel_canvas/new_rate_panel(Clone)/frame/yes_button
wait-panel Lurix.MRateThanksPanel opened
wait 60
expect-design RateUs:RateClick
expect-archive _HaveRate = true
screenshot sweep_rate_thanks.png
press Lurix/rate_thanks_panel_canvas/rate_thanks_panel(Clone)/frame/yes_button
wait-panel Lurix.MRateThanksPanel closed
wait-panel Lurix.MHomePanel opened
