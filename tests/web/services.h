/*
 * Gives web tests a server on loopback, settings that lead the client to it and a host for
 * routines. A derived test starts a client call, either through Run or by stepping frames itself,
 * and then reads what the server received with LastRequest.
 */
#pragma once

#include "base/settings.h"
#include "devserver/file_server.h"
#include "engine/behaviour.h"
#include "engine/running_routine.h"
#include "engine/scene_object.h"
#include "resources/resource_mgr.h"
#include "support/frames.h"
#include "support/temp_dir.h"

namespace Quill::Testing {

// The development server's web services on loopback, the settings that lead the client to them, and a behaviour
// that runs the routines.
class WebServicesTest : public testing::Test {
protected:
    WebServicesTest() {
        // Members are initialised before this body runs, so the server already has its address.
        Settings::Set("web.object_storage_root", server.Url("storage/"));
        Settings::Set("web.speech_http", server.Url("asr_api"));
        Settings::Set("web.translation_https", server.Url("api"));
        Settings::Set("web.speech_token", credentials.speechToken);
        Settings::Set("web.translation_app_key", credentials.translationKey);
        Settings::Set("web.translation_app_secret", credentials.translationSecret);
        Resources::CResourceMgr::s_FindHost = [this] { return host.Get(); };
    }

    // Runs the routine to its end.
    void Run(Routine routine) {
        const Ref<Plinth::RunningRoutine> running = host->StartRoutine(std::move(routine));
        // A failed assertion here leaves Run but not the test that called it, which goes on to its
        // own checks.
        ASSERT_TRUE(StepUntil([&] { return running->IsDone(); }));
    }

    DevServer::WebServices::Received LastRequest() const {
        const auto requests = services->Requests();
        return requests.empty() ? DevServer::WebServices::Received() : requests.back();
    }

    // The order of these members matters: the services are built from the credentials, and the
    // server from the root and the services.
    const DevServer::WebServices::Credentials credentials;
    const std::shared_ptr<DevServer::WebServices> services = std::make_shared<DevServer::WebServices>(credentials);
    TempDir root;
    DevServer::FileServer server{root.Path(), {.webServices = services}};
    Ref<Plinth::Behaviour> host = Plinth::SceneObject::Create("host").AddComponent<Plinth::Behaviour>();
};

} // namespace Quill::Testing
