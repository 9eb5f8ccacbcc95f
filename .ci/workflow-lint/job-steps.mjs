// Writes one job of a workflow out as the runner would run it, for .ci/rehearse-linux-job:
//   <dir>/container       the job's container image
//   <dir>/timeout         the job's time limit in minutes
//   <dir>/steps/NN/name   each step's name, NN counting from 01
//   <dir>/steps/NN/uses   the action that the step uses, and <dir>/steps/NN/with its inputs, or
//   <dir>/steps/NN/run    its script, and <dir>/steps/NN/shell the command line of its shell
//   <dir>/steps/NN/env    its environment, one NAME=value a line (the workflow's, the job's, its own)
// It refuses what it cannot write out faithfully (an expression, a condition, a working directory),
// so that a rehearsal never runs something other than what the runner would.
// Usage: node job-steps.mjs <workflow.yml> <job> <dir>
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { parse } from "yaml";

import { shellCommand, stepShell } from "./steps.mjs";

const [file, jobName, dir] = process.argv.slice(2);
if (dir === undefined) {
  console.error("usage: node job-steps.mjs <workflow.yml> <job> <dir>");
  process.exit(2);
}

function refuse(why) {
  console.error(`${file}: job ${jobName}: ${why}`);
  process.exit(1);
}

const workflow = parse(readFileSync(file, "utf8"));
const job = workflow.jobs?.[jobName];
if (job === undefined) {
  refuse("no such job");
}
if (typeof job.container?.image !== "string") {
  refuse("runs in no container image");
}
if (job.defaults?.run?.["working-directory"] ?? workflow.defaults?.run?.["working-directory"]) {
  refuse("names a working directory, which the rehearsal does not follow");
}
const stepKeys = new Set(["name", "uses", "with", "run", "shell", "env", "timeout-minutes"]);

// A value that holds an expression is only known on the runner.
function plain(value, where) {
  const text = String(value);
  if (text.includes("${{")) {
    refuse(`${where} holds an expression, which only the runner can evaluate`);
  }
  return text;
}

// NAME=value lines, one a variable or input.
function environment(...maps) {
  const lines = [];
  for (const map of maps) {
    for (const [name, value] of Object.entries(map ?? {})) {
      const text = plain(value, `the variable ${name}`);
      if (text.includes("\n")) {
        refuse(`the variable ${name} spans lines`);
      }
      lines.push(`${name}=${text}\n`);
    }
  }
  return lines.join("");
}

mkdirSync(join(dir, "steps"), { recursive: true });
writeFileSync(join(dir, "container"), `${job.container.image}\n`);
writeFileSync(join(dir, "timeout"), `${job["timeout-minutes"] ?? 360}\n`);
(job.steps ?? []).forEach((step, index) => {
  const where = `step ${index + 1}`;
  for (const key of Object.keys(step)) {
    if (!stepKeys.has(key)) {
      refuse(`${where} has "${key}", which the rehearsal does not follow`);
    }
  }
  const stepDir = join(dir, "steps", String(index + 1).padStart(2, "0"));
  mkdirSync(stepDir);
  writeFileSync(join(stepDir, "name"), `${step.name ?? step.uses ?? "run"}\n`);
  writeFileSync(join(stepDir, "env"), environment(workflow.env, job.env, step.env));
  if (step.uses !== undefined) {
    writeFileSync(join(stepDir, "uses"), `${plain(step.uses, where)}\n`);
    writeFileSync(join(stepDir, "with"), environment(step.with));
    return;
  }
  const command = shellCommand(stepShell(workflow, job, step));
  if (command === undefined) {
    refuse(`${where} runs in a shell that the rehearsal does not know`);
  }
  writeFileSync(join(stepDir, "shell"), `${command}\n`);
  writeFileSync(join(stepDir, "run"), plain(step.run, where));
});
