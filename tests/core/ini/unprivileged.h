#pragma once
// The superuser ignores file permissions, so a test of what a user without
// write or read permission sees runs in a child process that has given up
// those rights: as the user nobody (65534) when the tests run as root, as the
// tests' own user otherwise.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zentrel::test {

// In a child process: becomes the unprivileged user, if the process is the superuser. False when that fails.
[[nodiscard]] bool dropPrivileges();

// Gives the path to the user that dropPrivileges() becomes (nothing to do for an ordinary user).
void handToUnprivilegedUser(const std::filesystem::path& path);

// Runs `body` in a child process after dropPrivileges(). Returns what body
// returned (empty when everything held), or nullopt when the child could not
// give up the superuser's rights (the caller then skips).
[[nodiscard]] std::optional<std::string> runUnprivileged(const std::function<std::string()>& body);

}  // namespace zentrel::test
