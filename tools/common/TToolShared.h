#pragma once
// What a tool's form and its running operation share: the message sink and the
// operation runner (each tool's context derives from it). The form holds it by a
// shared_ptr and so does an operation while it runs, so neither outlives the other's use.
#include "tools/common/TToolMessages.h"
#include "tools/common/TToolRunner.h"

#include <memory>

struct TToolShared {
    explicit TToolShared(std::unique_ptr<TToolMessages> sink)
        : messages(std::move(sink)), runner(*messages)
    {
    }
    virtual ~TToolShared() = default;
    TToolShared(const TToolShared&) = delete;
    TToolShared& operator=(const TToolShared&) = delete;

    std::unique_ptr<TToolMessages> messages;
    TToolRunner runner;
};
