#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// What an ad load asks the network for. Test devices get test ads only.
class AdRequest {
public:
    // The id under which ad networks know a desktop simulator.
    static constexpr const char* simulatorDevice = "SIMULATOR";

    class Builder;

    const std::vector<std::string>& testDevices() const { return testDevices_; }
    bool namesTestDevice(const std::string& deviceId) const {
        return std::find(testDevices_.begin(), testDevices_.end(), deviceId) != testDevices_.end();
    }
    bool isTestRequest() const { return testMode_ || !testDevices_.empty(); }

private:
    std::vector<std::string> testDevices_;
    bool testMode_ = false;
};

class AdRequest::Builder {
public:
    Builder& addTestDevice(std::string deviceId) {
        if (!deviceId.empty()) request_.testDevices_.push_back(std::move(deviceId));
        return *this;
    }
    Builder& setTestMode(bool testMode) {
        request_.testMode_ = testMode;
        return *this;
    }
    AdRequest build() const { return request_; }

private:
    AdRequest request_;
};

} // namespace eng
