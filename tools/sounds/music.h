#pragma once
// The two pieces of music, written as standard MIDI files with General MIDI
// instruments.

#include <string>

// A cheerful tune in C major for a won game, about 16 seconds.
bool writeVictoryTune(const std::string& path);

// A slow lament in A minor for a lost game, about 8 seconds.
bool writeDefeatTune(const std::string& path);
