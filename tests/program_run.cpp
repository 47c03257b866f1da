#include "program_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "scratch_folder.h"

extern char** environ;

namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

program_result run_program(const std::string& program, const program_run& run) {
  const scratch_folder folder;
  const std::string in = folder.path + "in", out = folder.path + "out", err = folder.path + "err";
  std::ofstream(in, std::ios::binary) << run.input;

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, run.input_path ? run.input_path : in.c_str(),
                                   O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, run.output_path ? run.output_path : out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& arg : run.args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  std::vector<char*> env;
  for (const std::string& entry : run.environment) env.push_back(const_cast<char*>(entry.c_str()));
  for (char** entry = environ; *entry != nullptr; ++entry) env.push_back(*entry);
  env.push_back(nullptr);

  pid_t child = 0;
  int status = 0;
  const int spawned =
      posix_spawn(&child, program.c_str(), &files, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0 || waitpid(child, &status, 0) != child) {
    ADD_FAILURE() << "could not run " << program;
    return {"", "", -1};
  }
  return {run.output_path ? "" : slurp(out), slurp(err),
          WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}
