# The update letter on a phone with a notch (1080 x 2340, 132 pixels unsafe at the top and 63 at
# the bottom): its three counters stand inside the safe area, apart, and its button still works.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
tutorial done
expect-log Tallbeam_Intestitial_Failed
set-archive _nextLevel = 5
set-archive firstEnterGamingSceneVersionName = "1.0.0"
wait-panel Lurix.MFirstLoadingPanel opened
wait-panel Lurix.MHomePanel opened
wait 60
press Lurix/first_loading_panel_canvas/first_loading_panel/button_play
wait-panel Lurix.MFirstLoadingPanel closed
wait-panel Lurix.MMessagePanel opened 900
wait 150
screenshot update_letter_notch.png
expect-inside Lurix/message_panel_canvas/message_panel(Clone)/top_bar/star_bar 0 63 1080 2145
expect-inside Lurix/message_panel_canvas/message_panel(Clone)/top_bar/coin_bar 0 63 1080 2145
expect-inside Lurix/message_panel_canvas/message_panel(Clone)/top_bar/ticket_bar 0 63 1080 2145
expect-apart Lurix/message_panel_canvas/message_panel(Clone)/top_bar/star_bar Lurix/message_panel_canvas/message_panel(Clone)/top_bar/coin_bar
expect-apart Lurix/message_panel_canvas/message_panel(Clone)/top_bar/coin_bar Lurix/message_panel_canvas/message_panel(Clone)/top_bar/ticket_bar
press Lurix/message_panel_canvas/message_panel(Clone)/content/confirm_button
wait 1
expect-archive _itemDataList = [{"_key":10001,"_num":500}]
wait-panel Lurix.MMessagePanel closed 600
