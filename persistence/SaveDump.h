#pragma once
// `realms save dump FILE [--key K] [--salt N]`: deciphers a save file (or a save exported from
// the settings, persistence/SaveTransfer.h), prints its JSON and
// whether its digest file (FILE.hash) matches. For support, and for players who want to see
// what the game keeps about them. The key and the salt default to the game's settings.
//
// Exit status, as every realms command: 0 when the file deciphers and its digest matches, 1 when
// it deciphers but the digest file is missing, unreadable or does not match, 2 on bad input (one
// line on `err`).

#include <ostream>
#include <string>
#include <vector>

// `args` are the words after "save dump".
int RunSaveDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
