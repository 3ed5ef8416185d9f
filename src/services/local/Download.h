#pragma once

#include "engine/base/Result.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace ironhold {

/// A small text on its way from an http, https or file address. It never waits for the network.
class Download {
public:
    explicit Download(const std::string& url);
    ~Download();

    static std::string UrlOf(const std::filesystem::path& file);

    /// Does what can be done now. Returns nothing until the download has ended, and is not called again after that.
    std::optional<Result<std::string>> Poll();

private:
    struct Transfer;
    std::unique_ptr<Transfer> transfer;
};

} // namespace ironhold
