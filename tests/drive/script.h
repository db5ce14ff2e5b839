#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zentara::Drive {

// One line of a script: a command word and its arguments.
class Command {
public:
    // Blanks part the words; double quotes hold one together; # starts a comment. Throws on an open quote.
    explicit Command(std::string_view line);

    bool IsEmpty() const { return words_.empty(); }
    const std::string& Name() const { return words_.front(); }
    int ArgumentCount() const { return static_cast<int>(words_.size()) - 1; }
    const std::string& Text(int argument) const { return words_.at(argument + 1); }
    // Throws when the argument is no finite number.
    float Number(int argument) const;

private:
    std::vector<std::string> words_;
};

}  // namespace Zentara::Drive
