// Writes postal_codes.tsv, the postal codes of the French communes (overseas departments
// included) by the commune's INSEE code, which the place-table converter joins to GeoNames'
// admin4 of the French places. The codes are those of the npm package codes-postaux 4.1.2 (its
// file codes-postaux.json, made from INSEE's Code officiel géographique and the DGFiP's FIMOCT,
// Licence Ouverte). Run `npm ci && npm run generate` here; the build and the tests read only
// the committed output.
//
// Paris, Lyon and Marseille have a postal code per arrondissement, listed under the
// arrondissement's own INSEE code (75101, 69381, 13201...): GeoNames files the city itself under
// the commune's code (75056, 69123, 13055), so those codes are written under the city's.
//
// One commune a line, sorted by INSEE code: the code, a tab, its postal codes sorted and
// separated by blanks.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const packageDir = join(here, 'node_modules', 'codes-postaux');
const version = JSON.parse(readFileSync(join(packageDir, 'package.json'), 'utf8')).version;
if (version !== '4.1.2') {
  throw new Error(`codes-postaux ${version} found, 4.1.2 expected`);
}
const entries = JSON.parse(readFileSync(join(packageDir, 'codes-postaux.json'), 'utf8'));

// The arrondissements' INSEE codes and the commune they belong to.
const cities = [
  { arrondissement: /^751\d\d$/, commune: '75056', name: /^Paris \d+(er|e) Arrondissement$/ },
  { arrondissement: /^6938\d$/, commune: '69123', name: /^Lyon \d+(er|e) Arrondissement$/ },
  { arrondissement: /^132\d\d$/, commune: '13055', name: /^Marseille \d+(er|e) Arrondissement$/ },
];

const codes = new Map();
for (const { codePostal, codeCommune, nomCommune } of entries) {
  if (!/^\d{5}$/.test(codePostal) || !/^[0-9][0-9AB]\d{3}$/.test(codeCommune)) {
    throw new Error(`not a postal code and an INSEE code: ${codePostal} ${codeCommune}`);
  }
  let commune = codeCommune;
  const city = cities.find((c) => c.arrondissement.test(codeCommune));
  if (city) {
    if (!city.name.test(nomCommune)) {
      throw new Error(`${codeCommune} is ${nomCommune}, not an arrondissement`);
    }
    commune = city.commune;
  }
  if (!codes.has(commune)) codes.set(commune, new Set());
  codes.get(commune).add(codePostal);
}

process.stdout.write(
  '# Postal codes of the French communes by INSEE code, from codes-postaux 4.1.2 (INSEE COG and\n' +
  '# DGFiP, Licence Ouverte); the arrondissements of Paris, Lyon and Marseille under their city.\n' +
  '# Made by generate.mjs.\n' +
  '# INSEE code\tpostal codes\n');
for (const commune of [...codes.keys()].sort()) {
  process.stdout.write(`${commune}\t${[...codes.get(commune)].sort().join(' ')}\n`);
}
