# A new player goes straight from the launch into the first level.
wait-panel Lurix.MPlayPanel opened 900
wait-panel Lurix.MFirstLoadingPanel closed
expect-panel Lurix.MHomePanel closed
expect-archive _nextLevel = 1
