# Run as version 1.1.0 over an archive first played on 1.0.0: the home screen gives the update
# letter's 500 coins. The tap marks the version and grants the coins at once, before they fly, so
# quitting during the flight can neither lose them nor bring the letter back.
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
expect-panel Lurix.MHomePanel closed
wait 150
screenshot update_letter.png
expect-inside Lurix/message_panel_canvas/message_panel(Clone)/content/confirm_button 0 0 1080 1920
press Lurix/message_panel_canvas/message_panel(Clone)/content/confirm_button
wait 1
expect-archive _alreadyGotUpdateAwardVersionStatistics = "~1.1.0"
expect-archive _itemDataList = [{"_key":10001,"_num":500}]
wait-panel Lurix.MMessagePanel closed 600
wait-panel Lurix.MHomePanel opened 300
expect-archive _itemDataList = [{"_key":10001,"_num":500}]
