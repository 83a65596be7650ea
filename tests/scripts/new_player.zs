# A new player goes straight from the launch into the first level, the tutorial's overlay opened
# first, and meets its first step on the dealt board.
# The desktop has no remote configuration: the interstitial setup logs that it has none.
expect-log Tallbeam_Intestitial_Failed
wait-panel Lurix.MGuidePanel opened 900
wait-panel Lurix.MPlayPanel opened 900
wait-guide 10001
wait-panel Lurix.MFirstLoadingPanel closed
expect-panel Lurix.MHomePanel closed
expect-archive _nextLevel = 1
