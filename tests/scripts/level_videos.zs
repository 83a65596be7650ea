# The in-level videos on level 7, with 50 coins left after the entry: the stock is drawn empty,
# so the End, +5 and +3 buttons come in. The +3 button plays its video at once (no offer dialog)
# and three cards join the stock; once watched it does not come back in the level, when the
# stock runs empty again. The +5 cards then cost 100 coins, more than the player has: with no
# sale to offer, the video offer 1004 opens, and its video adds five cards, once.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 7
set-archive _sevenDayLoginIsOpend = true
set-archive _itemDataList = [{"_key":10001,"_num":170},{"_key":10002,"_num":5}]
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait 60
press Lurix/home_panel_canvas/home_panel(Clone)/play
wait-panel Lurix.MGameEntryPanel opened
wait 30
press Lurix/game_entry_panel_canvas/game_entry_panel(Clone)/frame/play_button
wait-panel Lurix.MGamingPanel opened 900
wait 120
expect-play stock = 20
expect-hidden Lurix/gaming_panel_canvas/gaming_panel(Clone)/add_three_area/add_three_button
# Twenty draws empty the stock.
tap-card stock
wait 25
tap-card stock
wait 25
tap-card stock
wait 25
tap-card stock
wait 25
tap-card stock
wait 25
tap-card stock
wait 25
tap-card stock
wait 25
tap-card stock
wait 25
tap-card stock
wait 25
tap-card stock
wait 25
tap-card stock
wait 25
tap-card stock
wait 25
tap-card stock
wait 25
tap-card stock
wait 25
tap-card stock
wait 25
tap-card stock
wait 25
tap-card stock
wait 25
tap-card stock
wait 25
tap-card stock
wait 25
tap-card stock
wait 25
expect-play stock = 0
wait 60
expect-shown Lurix/gaming_panel_canvas/gaming_panel(Clone)/end_game_area/end_game_button
expect-shown Lurix/gaming_panel_canvas/gaming_panel(Clone)/add_five_area/add_five_button
expect-shown Lurix/gaming_panel_canvas/gaming_panel(Clone)/add_three_area/add_three_button
expect-design Incentive_Ads_Show:IA_Battle:Add_Poker_3
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/add_three_area/add_three_button
expect-design Incentive_Ads_Clicked:IA_Battle:Add_Poker_3
wait-panel Lurix.MLoadAdPanel opened
# The device's video plays for five seconds, then offers its close button.
wait 420
tap device_overlay/close
wait-panel Lurix.MLoadAdPanel closed 300
wait 60
expect-design Incentive_Ads_Watched:IA_Battle:Add_Poker_3
expect-play stock = 3
expect-play fan = laid
expect-hidden Lurix/gaming_panel_canvas/gaming_panel(Clone)/add_three_area/add_three_button
expect-hidden Lurix/gaming_panel_canvas/gaming_panel(Clone)/end_game_area/end_game_button
# The three drawn: +5 and End come back, +3 does not.
tap-card stock
wait 25
tap-card stock
wait 25
tap-card stock
wait 25
expect-play stock = 0
wait 60
expect-shown Lurix/gaming_panel_canvas/gaming_panel(Clone)/add_five_area/add_five_button
expect-shown Lurix/gaming_panel_canvas/gaming_panel(Clone)/end_game_area/end_game_button
expect-hidden Lurix/gaming_panel_canvas/gaming_panel(Clone)/add_three_area/add_three_button
expect-text Lurix/gaming_panel_canvas/gaming_panel(Clone)/add_five_area/add_five_price_text = <font="english" material="english-golden">100</font>
press Lurix/gaming_panel_canvas/gaming_panel(Clone)/add_five_area/add_five_button
wait-panel Lurix.MIncentiveVideoWindowPanel opened
expect-design Incentive_Ads_Show:IA_Battle:NoHand_Poker_3
wait 30
screenshot level_videos_offer.png
press Lurix/incentive_video_window_panel_canvas/incentive_video_window_panel(Clone)/frame_bg_rect/confirm_button
expect-design Incentive_Ads_Clicked:IA_Battle:NoHand_Poker_3
wait-panel Lurix.MLoadAdPanel opened
wait 420
tap device_overlay/close
wait-panel Lurix.MLoadAdPanel closed 300
wait 60
expect-design Incentive_Ads_Watched:IA_Battle:NoHand_Poker_3
expect-play stock = 5
expect-play fan = laid
# Paid once, and in cards only: the coins stand where the entry left them.
wait 120
expect-play stock = 5
expect-archive _itemDataList = [{"_key":10001,"_num":50},{"_key":10002,"_num":5}]
expect-hidden Lurix/gaming_panel_canvas/gaming_panel(Clone)/add_five_area/add_five_button
