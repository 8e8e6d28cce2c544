#pragma once

#include "vindelrules/interfaces/IIdentifier.h"

#include <string>
#include <vector>

namespace vindelrules_39_0 {

// The runtime's own IIdentifier: a field occurrence as callers name it. Findings
// and the test-case record keep copies of it.
class RtExternalIdentifier : public IIdentifier {
public:
    explicit RtExternalIdentifier(const IIdentifier& anderer);
    RtExternalIdentifier(const RtExternalIdentifier&) = default;
    RtExternalIdentifier& operator=(const RtExternalIdentifier&) = default;
    RtExternalIdentifier(std::string name, std::vector<int> indices, int usb);
    RtExternalIdentifier(std::string name, int index1, int index2, int usb);

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndices() const override { return indices_; }
    int getUsb() const override { return usb_; }
    IIdentifier* clone() const override;
    virtual void setUsb(int usb) { usb_ = usb; }
    void setIndices(std::vector<int> indices) { indices_ = std::move(indices); }

    friend bool operator==(const RtExternalIdentifier& a, const RtExternalIdentifier& b);
    // Name, then USB, then the indices lexicographically.
    friend bool operator<(const RtExternalIdentifier& a, const RtExternalIdentifier& b);

private:
    int usb_;
    std::vector<int> indices_;
    std::string name_;
};

} // namespace vindelrules_39_0
