#pragma once

#include <string>

namespace vindelrules_39_0 {

// The condition of a mapping entry on the source value: value <operator>
// operand, both read as exact decimal numbers. Codes: 0 >, 1 >=, 2 <, 3 <=,
// 4 ==, 5 !=, 6 always (the default); any other code counts as always.
class IfCondition {
public:
    static constexpr int IMMER = 6;

    IfCondition() = default;
    IfCondition(int op, std::string operand) : op(op), operand(std::move(operand)) {}
    virtual ~IfCondition() = default;
    IfCondition(const IfCondition&) = default;
    IfCondition& operator=(const IfCondition&) = default;

    bool gilt(const std::string& wert) const;

    int getOperator() const { return op; }
    const std::string& getOperand() const { return operand; }

private:
    int op = IMMER;
    std::string operand;
};

} // namespace vindelrules_39_0
