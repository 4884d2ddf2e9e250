#pragma once
// The nine balance assets as shipped. Each asset's Shared() reads its file on first use;
// ReloadShipped puts every asset back to the shipped values (a new run of the game without
// remote documents; tests use it to start from known data).
//
// A shipped file that is missing, is not JSON or has members of the wrong type leaves its
// asset empty and logs one error line naming the file.

#include <filesystem>
#include <string>

class BalanceAssets {
public:
    static std::filesystem::path ShippedFile(const std::string& assetName);
    static void ReloadShipped();
};
