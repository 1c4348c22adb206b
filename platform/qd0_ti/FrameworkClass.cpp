#include "platform/qd0_ti/FrameworkClass.hpp"

#include "platform/zobl/Class.hpp"
#include "platform/zobl/Method.hpp"
#include "platform/zobl/Types.hpp"

namespace qd::zero::ti {
namespace {

using namespace zobl;

class FrameworkMethod final : public factory::ZoblMethod {
public:
    FrameworkMethod(const FrameworkClass::Method& row, const ZOBClassInfo& owner)
        : ZoblMethod(row.name, factory::MethodAttributes()),
          m_body(row.body),
          m_isConstructor(std::string_view(row.name) == owner.getName()) {
        std::vector<const char*> inputTypes{m_isConstructor ? nullptr : owner.getQualifiedName()};
        inputTypes.insert(inputTypes.end(), row.inputTypes.begin(), row.inputTypes.end());
        factory::impl::Invoker::createSignature("", kAnyType, inputTypes, signature());
    }

    void invoke(std::size_t /*count*/, int* producedOutputs, qaArray_tag** outputs, int inputCount,
                qaArray_tag* const* inputs) override {
        std::vector<script::Value> values;
        if (m_isConstructor) values.emplace_back(*outputs[0]);
        for (int index = 0; index != inputCount; ++index) values.emplace_back(*inputs[index]);
        const script::Value result = m_body(values);
        if (m_isConstructor) return;
        outputs[0] = new qaArray_tag(*result.array());
        *producedOutputs = 1;
    }

private:
    script::Value (*m_body)(FrameworkClass::Inputs);
    bool m_isConstructor;
};

class FrameworkClassInfo final : public factory::HandleClassInfo<void, false> {
public:
    explicit FrameworkClassInfo(FrameworkClass table)
        : HandleClassInfo(table.qualifiedName), m_table(std::move(table)) {}

    void defineClass(ZOBClass* hostClass, const ZOBClient* /*client*/) override {
        if (m_table.superclass != nullptr) {
            hostClass->addSuperclasses({internal::makeInterned(m_table.superclass)}, 1, 0, 1);
        }
        for (const auto& row : m_table.methods) hostClass->addMethod(std::make_unique<FrameworkMethod>(row, *this));
    }

    void releaseInstance(ZOBInterface* /*object*/, void* native) noexcept override { m_table.release(native); }

private:
    FrameworkClass m_table;
};

}  // namespace

std::unique_ptr<ZOBClassInfo> describe(FrameworkClass table) {
    return std::make_unique<FrameworkClassInfo>(std::move(table));
}

}  // namespace qd::zero::ti
