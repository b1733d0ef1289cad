// Whether this build runs under AddressSanitizer (the sanitizer build of
// the test command): PANELSMITH_SANITIZED is defined then.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define PANELSMITH_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PANELSMITH_SANITIZED 1
#endif
#endif
