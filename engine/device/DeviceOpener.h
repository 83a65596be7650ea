// Opens the store page, links and the support mail with the desktop's handler (through
// Application::OpenUrl: xdg-open given the address as one argument, never a shell). Every call is
// recorded under device/opener.jsonl; headless runs (the default) record only, and the window's
// main loop turns the desktop handler on.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class DeviceOpener {
  public:
    // Records the address and, when the desktop handler is on, opens it. False when it was not
    // opened (handler off, refused or failed).
    static bool Open(const std::string& url);

    // "mailto:" + address + "?subject=" + subject + "&body=" + body, the subject and body
    // percent-encoded so that their "&", "?", "#" or "=" cannot add or end fields.
    static std::string MailtoUrl(const std::string& address, const std::string& subject,
                                 const std::string& body);
    // Every byte outside the unreserved set (letters, digits, "-", ".", "_", "~") as %XX; a space
    // is %20.
    static std::string PercentEncode(std::string_view text);

    static void SetOpensDesktop(bool opens);
    static bool opensDesktop();
};

}  // namespace engine
