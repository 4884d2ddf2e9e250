#pragma once
// A value kept in memory only in scrambled form. The plain value exists only for the duration
// of a Set or a Get.

namespace Quarn::Utils::Encrition {

template <class T>
class IEncrypted {
public:
    virtual ~IEncrypted() = default;
    virtual void Set(T value) = 0;
    virtual T Get() const = 0;
};

}  // namespace Quarn::Utils::Encrition
