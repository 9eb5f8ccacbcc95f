// How GitHub Actions runs the steps of a job: the shell that a `run` step runs in, and the command
// line that the runner starts that shell with. Shared by check.mjs and job-steps.mjs.

// The shell of a `run` step, as the workflow names it; `named` is false where it names none.
export function stepShell(workflow, job, step) {
  const named = step.shell ?? job.defaults?.run?.shell ?? workflow.defaults?.run?.shell;
  if (named !== undefined) {
    return { shell: String(named), named: true };
  }
  return { shell: String(job["runs-on"]).includes("windows") ? "pwsh" : "bash", named: false };
}

// The command line that the runner starts a script's shell with, {0} standing for the script's
// file. A bash that the workflow does not name runs without pipefail.
export function shellCommand({ shell, named }) {
  const commands = {
    bash: named ? "bash --noprofile --norc -eo pipefail {0}" : "bash -e {0}",
    sh: "sh -e {0}",
  };
  if (commands[shell] !== undefined) {
    return commands[shell];
  }
  if (shell.includes("{0}")) {
    return shell;
  }
  return undefined;
}
