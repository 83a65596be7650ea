/*
 * Checks the runtime type records of a three-level class chain: names, bases, subclass tests and
 * creation by name. The macro in each class states its direct base, and the definitions give the
 * full name that a lookup uses. An object made through a record reports that same record as its
 * type.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeInfo.h"

namespace typetest {

class Animal : public engine::Reflected {
    ENGINE_TYPE(Animal, engine::Reflected)
    virtual ~Animal() = default;
    virtual int legs() const = 0;
};
class Dog : public Animal {
    ENGINE_TYPE(Dog, Animal)
    int legs() const override { return 4; }
};
class Puppy : public Dog {
    ENGINE_TYPE(Puppy, Dog)
};

ENGINE_TYPE_DEFINE(Animal, "Test.Animal")
ENGINE_TYPE_DEFINE(Dog, "Test.Dog")
ENGINE_TYPE_DEFINE(Puppy, "Test.Puppy")

TEST(TypeInfo, NamesBasesAndSubclassTests) {
    const auto& puppy = engine::TypeOf<Puppy>();
    EXPECT_EQ(puppy.fullName(), "Test.Puppy");
    EXPECT_EQ(puppy.name(), "Puppy");
    EXPECT_EQ(puppy.base(), &engine::TypeOf<Dog>());
    EXPECT_TRUE(puppy.IsSubclassOf(engine::TypeOf<Animal>()));
    // The subclass test is strict, so a type is not its own subclass, while Is also accepts the
    // type itself.
    EXPECT_FALSE(puppy.IsSubclassOf(puppy));
    EXPECT_TRUE(puppy.Is(puppy));
    EXPECT_FALSE(engine::TypeOf<Dog>().IsSubclassOf(puppy));
}

TEST(TypeInfo, FactoryByNameMakesTheRuntimeType) {
    const auto* type = engine::TypeInfo::Find("Test.Puppy");
    ASSERT_NE(type, nullptr);
    auto made = type->Create();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(&made->GetType(), &engine::TypeOf<Puppy>());
    EXPECT_TRUE(made->IsA<Dog>());
    // Animal leaves legs() pure virtual, so it can be looked up but not created.
    EXPECT_FALSE(engine::TypeInfo::Find("Test.Animal")->CanCreate());
    EXPECT_EQ(engine::TypeInfo::Find("Test.Cat"), nullptr);
}

}  // namespace typetest
