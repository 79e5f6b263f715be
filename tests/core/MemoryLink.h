#pragma once
// A link in memory, in place of the owned ones (TFiscalDevice::set_LinkOverride):
// each write is answered at once by `reply`, or by the bytes put in `answer`.
#include "core/links/TConnector.h"

#include <QByteArray>
#include <functional>

class MemoryLink final : public TConnector {
public:
    using Reply = std::function<QByteArray(const uint8_t* frame, uint32_t length)>;

    explicit MemoryLink(TFiscalDevice& owner, Reply reply = {}) : TConnector(owner), reply_(std::move(reply)) { }

    int openConnection() override { return 0; }
    int closeConnection() override { return 0; }
    int clearIOBuffers() override
    {
        setCode(0);
        return 0;
    }
    bool readByte(uint8_t& b, uint32_t& bytesCount) override
    {
        bytesCount = 0;
        if (pos_ >= answer.size()) {
            setCode(-10);
            return false;
        }
        b = uint8_t(answer[pos_++]);
        bytesCount = 1;
        setCode(0);
        return true;
    }
    uint32_t readBuffer(uint8_t*, uint32_t) override { return 0; }
    uint32_t writeBuffer(const uint8_t* buffer, uint32_t length) override
    {
        if (keepWrites)
            written.append(reinterpret_cast<const char*>(buffer), length);
        if (reply_)
            answer = reply_(buffer, length);
        pos_ = 0;
        setCode(0);
        return length;
    }
    bool Active() const override { return true; }

    bool keepWrites = true;
    QByteArray written; // every byte written, while keepWrites is on
    QByteArray answer; // what the reads hand out, from the start after each write

private:
    Reply reply_;
    qsizetype pos_ = 0;
};
