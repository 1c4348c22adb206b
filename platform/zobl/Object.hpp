#pragma once

#include <memory>

#include "platform/zobl/Class.hpp"

namespace zobl {

namespace factory::basic {

/// Knows the one host object of each native object. The binding's reference on the native object is the business of
/// whoever announces it, and of the class's `releaseInstance`.
class BindingRegistry {
public:
    /// A new array with the host object of `native`; `isNew` says whether that had to be made. A null pointer gives an
    /// empty array of the class.
    static qaArray_tag* announce(void* native, const ZOBInterned& className, bool& isNew);

    /// Binds the object under construction, which must be of the named class.
    static void announceForConstructor(void* native, const ZOBInterned& className, const ZOBInterfacePtr& object,
                                       bool owned);

    /// False if there was no binding.
    static bool remove(void* native) noexcept;
};

}  // namespace factory::basic

/// An object of the host. It goes with the last array that holds it, and its class then releases its binding.
class ZOBInterface {
public:
    explicit ZOBInterface(const ZOBClass& hostClass) noexcept : m_class(hostClass) {}
    ZOBInterface(const ZOBInterface&) = delete;
    ZOBInterface& operator=(const ZOBInterface&) = delete;
    ~ZOBInterface() {
        if (m_native != nullptr) m_class.getInfo().releaseInstance(this, m_native);
    }

    const ZOBClass& getClass() const noexcept { return m_class; }

    /// The native object, if this one is of the named class or a subclass; else null.
    void* getBoundPointer(const ZOBInterned& className) const noexcept {
        return m_class.isA(className) ? m_native : nullptr;
    }

private:
    friend class factory::basic::BindingRegistry;

    const ZOBClass& m_class;
    void* m_native = nullptr;
};

}  // namespace zobl

/// In PXR mode the host asks a library for its packages anew on every initialisation.
bool vkGetZoblUsingPXR() noexcept;
void vkSetZoblUsingPXR(bool enabled) noexcept;

inline bool vkIsZOBL(const qaArray_tag* array) noexcept { return qaGetClassID(array) == qaOBJECT_CLASS; }

/// Null if the array has no such object.
zobl::ZOBInterfacePtr vkGetArrayElement(const qaArray_tag* array, std::size_t index) noexcept;

/// The built-in array under an object of a class that derives from one; any other array is its own.
const qaArray_tag* vkGetUnderlyingArray(const qaArray_tag* array) noexcept;

// These three make a new array, and raise "UnknownName" if there is no such class.

qaArray_tag* vkCreateZOBLEmpty(const zobl::ZOBInterned& className);
qaArray_tag* vkCreateBuiltinBasedArrayFromUnderlyingArray(const zobl::ZOBInterned& className,
                                                          const qaArray_tag* underlying);

/// Runs the class's constructor. Raises "AbstractClass" if it has none.
qaArray_tag* vkConstructObjectWithClient(const zobl::ZOBInterned& className, int inputCount, qaArray_tag* const* inputs,
                                         const zobl::ZOBClient* client);
