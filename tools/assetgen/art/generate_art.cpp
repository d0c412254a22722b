#include "art/art.h"

#include "creatures.h"
#include "demutators.h"
#include "enemies.h"
#include "hero.h"
#include "output_files.h"

void GenerateArt(const std::filesystem::path& out) {
  const std::filesystem::path data = out / "data";
  WriteFile(data / "Cosmonaut.dat", EncodePack(CosmonautPack()));
  WriteFile(data / "hedgehog.dat", EncodePack(CreaturePack(CreatureKind::Hedgehog)));
  WriteFile(data / "caterpillar.dat", EncodePack(CreaturePack(CreatureKind::Caterpillar)));
  WriteFile(data / "fish.dat", EncodePack(CreaturePack(CreatureKind::Fish)));
  WriteFile(data / "snail.dat", EncodePack(CreaturePack(CreatureKind::Snail)));
  WriteFile(data / "Demutators.dat", EncodePack(DemutatorPack()));
  WriteFile(data / "Enemy1.dat", EncodePack(EnemyPack(EnemyKind::Chomper)));
  WriteFile(data / "Enemy2.dat", EncodePack(EnemyPack(EnemyKind::Bouncer)));
  WriteFile(data / "Enemy3.dat", EncodePack(EnemyPack(EnemyKind::Beetle)));
  WriteFile(data / "Enemy4.dat", EncodePack(EnemyPack(EnemyKind::Croc)));
}
