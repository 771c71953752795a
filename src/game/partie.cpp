// The rules of a game of pairs.
