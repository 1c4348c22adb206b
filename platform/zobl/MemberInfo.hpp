#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "platform/qa/Array.hpp"
#include "platform/zobl/HostAllocated.hpp"
#include "platform/zobl/Interned.hpp"

// What describes the members of a class to the host: its methods, properties and enumeration literals.
namespace zobl {

/// An access level, with the classes that are granted more or less than that.
struct ExtendedAccess {
    int level = 0;
    std::set<ZOBInterned> granted;
    std::set<ZOBInterned> denied;
};

/// The types that a method takes and gives.
class ZOBMethodSignature {
public:
    struct Input {
        ZOBInterned type;
        ZOBInterned name;
    };

    static std::unique_ptr<ZOBMethodSignature> createMethodSignature() {
        return std::make_unique<ZOBMethodSignature>();
    }

    void addInput(ZOBInterned type, ZOBInterned name = {}) { m_inputs.push_back({type, name}); }
    void addOutput(ZOBInterned type) noexcept { m_output = type; }

    /// So many of the last inputs may be left out.
    void setNumOptionalInputs(std::size_t count) noexcept { m_optionalInputs = count; }

    const std::vector<Input>& getInputs() const noexcept { return m_inputs; }
    ZOBInterned getOutput() const noexcept { return m_output; }
    std::size_t getNumOptionalInputs() const noexcept { return m_optionalInputs; }

private:
    std::vector<Input> m_inputs;
    ZOBInterned m_output;
    std::size_t m_optionalInputs = 0;
};

class ZOBMethodInfo : public HostAllocated {
public:
    virtual const char* getName() const = 0;
    virtual const ZOBMethodSignature* getMethodSignature() const = 0;

    /// Input 0 of an instance method is its object. The result goes to output slot 0 as a new array or, for the type
    /// "int32 scalar", as the integer itself. A constructor finds its object in that slot.
    virtual void invoke(std::size_t count, int* producedOutputs, qaArray_tag** outputs, int inputCount,
                        qaArray_tag* const* inputs) = 0;

    virtual const char* getDescription() const { return nullptr; }
    virtual const char* getDetailedDescription() const { return nullptr; }
    virtual int getMemberAccess() const { return 0; }
    virtual ExtendedAccess getExtendedAccess() const { return {getMemberAccess(), {}, {}}; }

    virtual bool isDestructible() const { return true; }
    virtual bool isFirstArgDispatch() const { return true; }
    virtual bool isLocked() const { return true; }
    virtual bool isLookupScope() const { return true; }
    virtual bool isVisible() const { return true; }

    virtual bool doesMethodOverrideAllSignatures() const { return false; }
    virtual bool isAbstract() const { return false; }
    virtual bool isExplicit() const { return false; }
    virtual bool isSealed() const { return false; }
    virtual bool isStatic() const { return false; }
};

/// The name of a type, such as "double scalar" or that of a class.
using ZOBDataTypePtr = std::string_view;

/// A property's value: a `word` for the type "logical scalar", a `real` for "double scalar", else an `array`.
union ZOBValue {
    qaArray_tag* array;
    std::uint64_t word;
    double real;
};

class ZOBPropInfo {
public:
    virtual ~ZOBPropInfo() = default;

    virtual const char* getName() const = 0;
    virtual const char* getDescription() const = 0;
    virtual const char* getDetailedDescription() const = 0;
    virtual ZOBDataTypePtr getTypeName() const = 0;
    virtual int getGetAccess() const = 0;
    virtual int getSetAccess() const = 0;

    /// The answer to the host's yes-or-no query of this number, from 0 to 15.
    virtual bool getFlag(unsigned query) const = 0;

    /// What `getValue` returns goes back to `releaseValue`.
    virtual ZOBValue getValue(ZOBInterface* self) const = 0;
    virtual void releaseValue(ZOBInterface* self, ZOBValue value) const = 0;
    virtual void setValue(ZOBInterface* self, ZOBValue value) const = 0;
    virtual bool isWritable() const { return true; }

    virtual ExtendedAccess getExtendedGetAccess() const { return {getGetAccess(), {}, {}}; }
    virtual ExtendedAccess getExtendedSetAccess() const { return {getSetAccess(), {}, {}}; }
    virtual const qaArray_tag* getDefaultValue() const { return nullptr; }
    virtual double getPartialMatchPriority() const { return 1.0; }
    virtual bool hasInternalDefault() const { return false; }
    virtual bool isDestructible() const { return true; }
    virtual bool isNeverAmbiguous() const { return false; }
    virtual bool isWarnOnCopyError() const { return false; }
    virtual bool isWeakReference() const { return false; }
};

/// One literal of an enumeration class.
class ZOBEnumInfo {
public:
    virtual ~ZOBEnumInfo() = default;

    virtual const char* getName() const = 0;

    /// The literal keeps the array.
    virtual const qaArray_tag* getValue() = 0;

    virtual const char* getDescription() const { return nullptr; }
    virtual const char* getDetailedDescription() const { return nullptr; }
    virtual bool isDestructible() const { return true; }
    virtual bool isHidden() const { return false; }
};

}  // namespace zobl
