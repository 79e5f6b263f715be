#pragma once

// The owner an object was made for. Assigning the object copies its values and
// leaves this reference as it was: an object stays with the one that made it.
template <class Owner>
class TOwnerRef {
public:
    explicit TOwnerRef(Owner* owner = nullptr) : fOwner(owner) { }
    TOwnerRef(const TOwnerRef&) = default;
    TOwnerRef& operator=(const TOwnerRef&) { return *this; }

    Owner* get() const { return fOwner; }

private:
    Owner* fOwner;
};
