#!/usr/bin/env node
// Runs the Khronos glTF validator over every .glb in a folder and prints one line per file.
// Exit status: 0 when no file has an error, 1 when one has, 77 when the validator package is
// not installed (a test runner reads that as skipped).
//     node content/tools/validate_models.js content/models
'use strict';
const fs = require('fs');
const path = require('path');

let validator;
try {
  validator = require('gltf-validator');
} catch (e) {
  console.log('gltf-validator is not installed (cd content/tools && npm ci): skipped');
  process.exit(77);
}

async function main() {
  const dir = process.argv[2] || path.join(__dirname, '..', 'models');
  const files = fs.readdirSync(dir).filter((f) => f.endsWith('.glb')).sort();
  if (files.length === 0) {
    console.log(`no .glb files in ${dir}`);
    process.exit(1);
  }
  let failed = 0;
  for (const file of files) {
    const full = path.join(dir, file);
    const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(full)), {
      uri: file,
      maxIssues: 50,
      externalResourceFunction: (uri) => Promise.reject(new Error(`external resource ${uri}`)),
    });
    const i = report.issues;
    const line = `${file}: ${i.numErrors} errors, ${i.numWarnings} warnings, ${i.numInfos} infos`;
    if (i.numErrors > 0) {
      failed++;
      console.log(line);
      for (const m of i.messages.filter((m) => m.severity === 0)) {
        console.log(`  ${m.code} ${m.pointer || ''}: ${m.message}`);
      }
    } else {
      console.log(line);
      for (const m of i.messages.filter((m) => m.severity === 1)) {
        console.log(`  warning ${m.code} ${m.pointer || ''}: ${m.message}`);
      }
    }
  }
  console.log(`${files.length - failed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
