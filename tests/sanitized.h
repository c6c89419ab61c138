#pragma once
// TT_SANITIZED is defined in the sanitizer tree, where a frame costs many times more: long
// runs there play a shorter slice of the same seeded work.
#if defined(__SANITIZE_ADDRESS__)
#define TT_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define TT_SANITIZED 1
#endif
#endif
