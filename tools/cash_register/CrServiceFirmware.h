#pragma once
// The question both cash-register tools ask before a page is read: does the device run
// service firmware (then every page may be shown and nothing is read by itself).
class TToolSession;

// Command 90 with the model's service question, one exchange of the tool's operation
// through its session (the window has its turns while it waits, and a close or
// disconnect then ends the operation with nothing more sent). True when the device
// answered that it runs service firmware; false for any other answer, a failed
// exchange, or a model that is not asked (nothing sent then).
bool crServiceFirmware(const TToolSession& session);
