// The rules of a game of pairs: the deal, turning cards, pairs and the win.
#pragma once
