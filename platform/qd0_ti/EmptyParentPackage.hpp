#pragma once

#include <memory>
#include <string>

#include "platform/qd0_ti/ValueMarshaler.hpp"
#include "platform/zobl/Package.hpp"

namespace qd::zero::ti {

/// Describes a host package by its dotted name. By itself it adds no class.
class EmptyParentPackage : public zobl::ZOBPackageInfo {
public:
    struct Registrar {
        static void registerTypeMarshaler(const meta::Type& type, std::unique_ptr<ValueMarshaler> marshaler) {
            MetaMarshalerRegistry::getInstance()->setMarshaler(type, std::move(marshaler));
        }
        static void unregisterTypeMarshaler(const meta::Type& type) {
            MetaMarshalerRegistry::getInstance()->setMarshaler(type, nullptr);
        }
    };

    explicit EmptyParentPackage(const std::string& qualifiedName);

    const char* getName() const override { return m_name.c_str(); }

    /// Hands the description to the host, after an empty one for each package around it that the host lacks.
    static void registerPackage(std::unique_ptr<EmptyParentPackage> package);

private:
    std::string m_name;
    std::string m_parentName;
};

}  // namespace qd::zero::ti
