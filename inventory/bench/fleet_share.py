#!/usr/bin/env python3
"""Writes a share of Velmora reports as varied as a real fleet's.

Every computer has a name, an address and report dates of its own; processor
and system texts come from a few hundred; memory, disk and clock vary by
computer and change between rounds now and then. Written from the report's
layout alone, with nothing of the tool's code, so that a benchmark or a
golden comparison over it sees the costs and the cases a real share has.

  fleet_share.py FOLDER REPORTS COMPUTERS [--folders N] [--seed S]

With --folders N the reports are spread over N round folders (round-001,
...), each computer reporting once a round while reports remain.
"""
import argparse
import os
import random

VENDORS = ["GenuineIntel", "AuthenticAMD", "CyrixInstead", "CentaurHauls", "Intel", "AMD"]
MODELS = ["Pentium(R) 4 CPU", "Core(TM)2 Duo CPU", "Celeron(R) CPU", "Athlon(tm) 64 Processor",
          "Pentium(R) III", "Core(TM) i5-{} CPU", "Core(TM) i7-{} CPU", "Ryzen 5 {} Six-Core", "Xeon(R) E5-{}",
          "Duron(tm)", "Sempron(tm) {}", "Pentium(R) Dual-Core E{}"]
SYSTEMS = ["Microsoft Windows 95 версия 4.0", "Microsoft Windows 98 версия 4.10", "Microsoft Windows ME версия 4.90",
           "Microsoft Windows 2000 версия 5.0", "Microsoft Windows XP версия 5.1", "Windows Server 2003 версия 5.2",
           "Windows Vista (TM) Business версия 6.0", "Windows 7 Professional версия 6.1",
           "Windows 8.1 Pro версия 6.3", "Windows 10 Pro версия 10.0", "Windows 11 Pro версия 10.0",
           "Windows 10 Корпоративная версия 10.0", "Windows 7 Максимальная версия 6.1"]
PREFIXES = ["PC", "WS", "BUH", "OTDEL", "KASSA", "SKLAD", "LAB", "ADM", "СЕКРЕТАРЬ", "ZAL", "NB", "SRV"]


def processors(rng):
    texts = set()
    while len(texts) < 300:
        model = rng.choice(MODELS)
        if "{}" in model:
            model = model.format(rng.randint(100, 9999))
        ghz = rng.choice(["", " {:.2f}GHz".format(rng.uniform(0.4, 4.5))])
        family = "x86 Family {} Model {} Stepping {}".format(rng.choice([5, 6, 15, 16, 23, 25]), rng.randint(0, 200),
                                                             rng.randint(0, 15))
        texts.add("{} {}{} {}".format(rng.choice(VENDORS), model, ghz, family))
    return sorted(texts)


def systems(rng):
    texts = set(SYSTEMS)
    while len(texts) < 200:
        base = rng.choice(SYSTEMS)
        texts.add(base + rng.choice([" SP1", " SP2", " SP3", " (сборка {})".format(rng.randint(1000, 26000))]))
    return sorted(texts)


def date_text(rng, day, form):
    year, month, mday = day
    hour, minute, second = rng.randint(0, 23), rng.randint(0, 59), rng.randint(0, 59)
    if form == 0:
        return "{:02}.{:02}.{} {}:{:02}:{:02}".format(mday, month, year, hour, minute, second)
    if form == 1:
        half = "AM" if hour < 12 else "PM"
        return "{}/{}/{} {}:{:02}:{:02} {}".format(month, mday, year, (hour + 11) % 12 + 1, minute, second, half)
    if form == 2:
        return "{}-{:02}-{:02} {}:{:02}:{:02}".format(year, month, mday, hour, minute, second)
    return "{:02}.{:02}.{:02} {}:{:02}".format(mday, month, year % 100, hour, minute)


def report(fields):
    lines = [
        "Данные на " + fields["date"],
        "-" * 33,
        "Компьютер: " + fields["name"],
        "ОС       : " + fields["system"],
        "IP-адрес : " + fields["address"],
        "Процессор: " + fields["processor"],
        ("Частота  : {} МГц" if fields["clock_read"] else "PR (~)   : {} ~МГц").format(fields["clock"]),
        "Память   : {} Мб".format(fields["memory"]),
        "HDDs     : " + fields["disk"],
        "-" * 32,
    ]
    return ("\r\n".join(lines) + "\r\n").encode("cp1251")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("reports", type=int)
    parser.add_argument("computers", type=int)
    parser.add_argument("--folders", type=int, default=1)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    cpus, oses = processors(rng), systems(rng)
    fleet = []
    for i in range(args.computers):
        name = "{}-{}{:05}".format(rng.choice(PREFIXES), "".join(rng.choice("ABCDEFGHJKMNPQRSTUVWXYZ") for _ in range(3)), i)
        fleet.append({
            "name": name,
            "address": "10.{}.{}.{}".format(rng.randint(0, 255), rng.randint(0, 255), rng.randint(1, 254)),
            "system": rng.choice(oses),
            "processor": rng.choice(cpus),
            "clock_read": rng.random() < 0.8,
            "clock": rng.randint(60, 4500),
            "memory": rng.choice([16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384]) + rng.randint(-4, 4),
            "disk": rng.choice(["{}Гб", "{},{}Гб", "{}Мб", "{}000Мб"]),
            "disk_size": rng.randint(1, 2000),
            "form": rng.choice([0, 0, 0, 1, 2, 3]),
        })
    folders = [args.folder] if args.folders == 1 else [
        os.path.join(args.folder, "round-{:03}".format(i + 1)) for i in range(args.folders)]
    for folder in folders:
        os.makedirs(folder, exist_ok=True)
    written = 0
    for round_number, folder in enumerate(folders):
        for computer in fleet:
            if written == args.reports:
                return
            if round_number > 0:
                change = rng.random()
                if change < 0.03:
                    computer["memory"] = max(8, computer["memory"] + rng.choice([-512, -256, 256, 1024]))
                elif change < 0.05:
                    computer["disk_size"] = max(1, computer["disk_size"] + rng.choice([-100, 200]))
                elif change < 0.07:
                    computer["system"] = rng.choice(oses)
                elif change < 0.08:
                    computer["address"] = "10.{}.{}.{}".format(rng.randint(0, 255), rng.randint(0, 255), rng.randint(1, 254))
                if not computer["clock_read"]:
                    computer["clock"] += rng.randint(-40, 40)
            month = round_number % 12 + 1
            year = 2020 + round_number // 12
            fields = dict(computer)
            fields["date"] = date_text(rng, (year, month, rng.randint(1, 28)), computer["form"])
            size = computer["disk_size"]
            disk = computer["disk"]
            fields["disk"] = disk.format(size, rng.randint(0, 9)) if "," in disk else disk.format(size)
            with open(os.path.join(folder, "{}_inv.txt".format(computer["name"])), "wb") as out:
                out.write(report(fields))
            written += 1


if __name__ == "__main__":
    main()
