#include "host/java_side.h"

#include <dlfcn.h>

#include "core/app/native_entry.h"
#include "engine/base/log.h"
#include "engine/java/bridge.h"
#include "engine/java/jni_text.h"
#include "host/paths.h"

namespace host {
namespace {

constexpr const char* kSdkClass = "com/pellorin/PellorinSdk";

/// The file of the core library, as it is loaded in this process.
std::string coreLibrary() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&quintaro::nativeEntry), &info) == 0 || !info.dli_fname) return {};
  return info.dli_fname;
}

/// Initialises the SDK class, which loads the core into the VM; false (logged) when it cannot.
bool loadSdkClass(JavaVM* vm) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return false;
  jclass sdk = env->FindClass(kSdkClass);
  // Asking for a static method initialises the class.
  jmethodID any = sdk ? env->GetStaticMethodID(sdk, "hasVideo", "(I)Z") : nullptr;
  const std::string thrown = engine::java::takeException(env);
  env->DeleteLocalRef(sdk);
  if (!any) engine::log::error("The Java side did not load: {}", thrown.empty() ? "no SDK class" : thrown);
  return any != nullptr;
}

}  // namespace

JavaSide::JavaSide() {
  engine::java::EmbeddedJvm::Options options{.classPath = paths::executableFolder() + "pellorin-sdk.jar"};
  options.options.push_back("-Dquintaro.core=" + coreLibrary());
  if (engine::log::verbose()) options.options.emplace_back("-Dquintaro.verbose=true");
  auto started = engine::java::EmbeddedJvm::start(options);
  if (!started.jvm) {
    engine::log::error("{} The game runs without its Java side.", started.error);
    return;
  }
  jvm_ = std::move(started.jvm);
  loadSdkClass(jvm_->vm());
}

JavaSide::~JavaSide() {
  engine::java::install(nullptr);
}

std::unique_ptr<engine::Application> JavaSide::application() {
  auto app = quintaro::takeApplication();
  if (app) return app;
  quintaro::nativeEntry();
  return quintaro::takeApplication();
}

}  // namespace host
