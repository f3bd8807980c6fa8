// zerudi.ini reader and writer on arbitrary bytes: no crash, and the canonical
// rewrite is stable (reading what was written gives the same file again).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/CIniEx.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CIniEx first("", "");
    first.Parse(text);
    for (const char* key : {"LANG", "TLX", "LOG", "TLXC", "LOGC", "FD"}) first.GetValue("ZERUDI", key, "");
    first.SetValue("ZERUDI", "TLX", "/media/obs;x/");
    const std::string written = first.Render();

    CIniEx second("", "");
    second.Parse(written);
    if (second.GetValue("ZERUDI", "TLX", "") != "/media/obs;x/") std::abort();
    if (second.Render() != written) std::abort();
    return 0;
}
