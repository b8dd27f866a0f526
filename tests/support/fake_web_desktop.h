#pragma once
// Stands in for the desktop's file-type registry and program starter: answers as a
// test says and records what the browser launcher asks of them.

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/web/registry.h"
#include "core/web/shell_execute.h"

namespace zentrel::test {

class FakeRegistry : public Registry {
public:
    // Sub key under the classes root -> its default value; nullopt: the key has none.
    // A key missing here does not exist.
    std::map<std::string, std::optional<std::string>> keys;
    std::vector<std::string> asked;  // every sub key opened or tried, in order
    std::set<RegistryKey> openKeys;  // opened and not yet closed

    RegistryError openKey(RegistryRoot, std::string_view subKey, RegistryKey& key) override {
        asked.emplace_back(subKey);
        const auto found = keys.find(std::string(subKey));
        if (found == keys.end()) return kErrorFileNotFound;
        key = ++m_lastKey;
        openKeys.insert(key);
        m_keyNames[key] = found->first;
        return kErrorSuccess;
    }

    RegistryError queryDefaultValue(RegistryKey key, std::span<char> buffer) override {
        if (!openKeys.contains(key)) return 6;  // ERROR_INVALID_HANDLE
        const std::optional<std::string>& value = keys.at(m_keyNames.at(key));
        if (!value) return kErrorFileNotFound;
        if (value->size() + 1 > buffer.size()) return kErrorMoreData;
        std::copy(value->begin(), value->end(), buffer.begin());
        buffer[value->size()] = '\0';
        return kErrorSuccess;
    }

    void closeKey(RegistryKey key) override { openKeys.erase(key); }

    // The classes root of a desktop whose ".htm" files belong to `fileType`, opened with `command`.
    static FakeRegistry withBrowser(const std::string& fileType, const std::string& command) {
        FakeRegistry registry;
        registry.keys[".htm"] = fileType;
        registry.keys[fileType + "\\shell\\open\\command"] = command;
        return registry;
    }

private:
    RegistryKey m_lastKey = 0;
    std::map<RegistryKey, std::string> m_keyNames;
};

class FakeShell : public ShellExecute {
public:
    struct Call {
        std::string program;
        std::vector<std::string> arguments;
        Call(std::string started, std::vector<std::string> given)
            : program(std::move(started)), arguments(std::move(given)) {}
        // A browser started with the address alone.
        Call(std::string started, std::string address) : Call(std::move(started), std::vector{std::move(address)}) {}
        bool operator==(const Call&) const = default;
    };
    ShellExecuteResult result = 42;  // what every start answers
    std::vector<Call> calls;

    ShellExecuteResult open(std::string_view program, std::span<const std::string> arguments) override {
        calls.emplace_back(std::string(program), std::vector<std::string>(arguments.begin(), arguments.end()));
        return result;
    }
};

}  // namespace zentrel::test
